/*
 * Lists printers, sends PDFs and follows jobs through libcups, on its default connection. Printers
 * gives each queue a "name/instance" name; Send and Job take that name back and split it with
 * SplitName. Send uses the destination API and goes through create, start, write and finish in
 * that order. Job instead builds plain IPP requests with Ask and maps the numeric states to
 * JobState. Failures are worded by LastError, which has to be read before another CUPS call
 * replaces the text.
 */
#include "printing/desktop/CupsPrintService.h"

#include <cups/cups.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace printing {
namespace {

// IPP's printer-state and job-state values.
constexpr int kPrinterStopped = 5;
constexpr int kJobPending = 3, kJobHeld = 4, kJobProcessing = 5, kJobStopped = 6, kJobCanceled = 7,
              kJobAborted = 8, kJobCompleted = 9;

// cupsFreeDests needs the length of the array, so the deleter carries it. The printers inside
// belong to the array: a cups_dest_t reference is good only while its Dests lives.
struct DestsDeleter {
    int count = 0;
    void operator()(cups_dest_t* dests) const { cupsFreeDests(count, dests); }
};
using Dests = std::unique_ptr<cups_dest_t, DestsDeleter>;
using DestInfo = std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)>;
using Ipp = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// A missing option reads as "", the same as one set to nothing.
std::string Option(const cups_dest_t& dest, const char* name) {
    const char* value = cupsGetOption(name, dest.num_options, dest.options);
    return value ? value : "";
}

// SplitName undoes this: "office/photo" gives "office" and "photo", and "office" gives an empty
// instance.
std::string DestName(const cups_dest_t& dest) {
    std::string name = dest.name;
    if (dest.instance) name += std::string("/") + dest.instance;
    return name;
}

// The queue name and instance of "name/instance".
std::pair<std::string, std::string> SplitName(const std::string& printer) {
    const size_t slash = printer.find('/');
    if (slash == std::string::npos) return {printer, ""};
    return {printer.substr(0, slash), printer.substr(slash + 1)};
}

// The printer's default media: the grown-up's own choice (lpoptions) first,
// then what the printer says is its default.
std::string DefaultMedia(cups_dest_t& dest) {
    // A choice already among the options saves asking for the printer's details. Where neither
    // source has an answer the result is "", which PaperForMedia turns into A4.
    if (std::string chosen = Option(dest, CUPS_MEDIA); !chosen.empty()) return chosen;
    DestInfo info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, &dest), cupsFreeDestInfo);
    if (!info) return "";
    ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, &dest, info.get(), CUPS_MEDIA);
    const char* name = media ? ippGetString(media, 0, nullptr) : nullptr;
    return name ? name : "";
}

// CUPS keeps this text for the last operation on the calling thread, so it must be read on the
// thread that failed.
std::string LastError() {
    const char* text = cupsLastErrorString();
    return text && *text ? text : "no answer from the print service";
}

bool Failed(ipp_status_t status) {
    // IPP's successful statuses are the low codes up to this one, so a request granted with some
    // attributes ignored or substituted is no failure.
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// The attributes of the object `resource` names, by one IPP request.
Ipp Ask(ipp_op_t operation, const char* uriName, const std::string& uri, int jobId,
        std::initializer_list<const char*> wanted, const char* resource) {
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.c_str());
    // Job ids start at 1; a question about the printer itself passes 0 and carries no job-id.
    if (jobId > 0) ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    const std::vector<const char*> names(wanted);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(names.size()), nullptr, names.data());
    // cupsDoRequest frees the request, so only the response needs an owner. It is null when there
    // was no reply, and a reply may still carry an error status: callers check both or allow for
    // missing attributes.
    return Ipp(cupsDoRequest(CUPS_HTTP_DEFAULT, request, resource), ippDelete);
}

// 0 means the attribute is missing or not an enum. It equals none of the state constants above, so
// an unreadable job state falls to Gone and an unreadable printer state does not count as stopped.
int IntegerOf(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ENUM);
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

std::string TextOf(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_TEXT);
    const char* text = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return text ? text : "";
}

std::string PrinterUri(const std::string& queue) {
    char uri[HTTP_MAX_URI];
    // The host only completes the URI that names the queue; the request itself travels over
    // CUPS_HTTP_DEFAULT. Special characters in the queue name are percent-encoded, and port 0
    // leaves the port out.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.c_str());
    return uri;
}

}  // namespace

PrinterList CupsPrintService::Printers() {
    PrinterList list;
    cups_dest_t* raw = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &raw);
    Dests dests(raw, DestsDeleter{count});
    // No printers is an ordinary answer, so an error is set only when the service could not be
    // reached.
    if (count == 0) {
        if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) list.error = LastError();
        return list;
    }
    for (int i = 0; i < count; ++i) {
        cups_dest_t& dest = raw[i];
        Printer printer;
        printer.name = DestName(dest);
        printer.label = Option(dest, "printer-info");
        if (printer.label.empty()) printer.label = printer.name;
        printer.isDefault = dest.is_default != 0;
        // Options are text, so the state is compared as "5". A queue that does not give its state
        // counts as not stopped, and one silent about accepting jobs counts as accepting.
        printer.stopped = Option(dest, "printer-state") == std::to_string(kPrinterStopped);
        printer.accepting = Option(dest, "printer-is-accepting-jobs") != "false";
        printer.paper = PaperForMedia(DefaultMedia(dest));
        list.printers.push_back(std::move(printer));
    }
    // The stable partition brings the default to the front and leaves the others in the order CUPS
    // gave them.
    std::stable_partition(list.printers.begin(), list.printers.end(),
                          [](const Printer& p) { return p.isDefault; });
    return list;
}

// The permit is never read: having to move one in is the condition for sending.
SentJob CupsPrintService::Send(PrintPermit, const std::string& printer, const std::string& title,
                               const Paper& paper, std::span<const uint8_t> pdf) {
    const auto [queue, instance] = SplitName(printer);
    // CUPS takes a null instance, not an empty string, for the queue without one.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(),
                                         instance.empty() ? nullptr : instance.c_str());
    if (!dest) return {0, LastError()};
    // One destination is an array of length 1 to cupsFreeDests. info is declared later and so is
    // released first.
    Dests held(dest, DestsDeleter{1});
    DestInfo info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest), cupsFreeDestInfo);
    if (!info) return {0, LastError()};
    cups_option_t* options = nullptr;
    // pwg is a string_view, so a std::string supplies the ending zero; CUPS keeps its own copy.
    // From here on options must be freed on each way out, which is why the failures below fill in
    // sent instead of returning.
    int optionCount = cupsAddOption(CUPS_MEDIA, std::string(paper.pwg).c_str(), 0, &options);
    int id = 0;
    const ipp_status_t created = cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info.get(), &id,
                                                   title.c_str(), optionCount, options);
    SentJob sent{0, ""};
    // The steps are joined by ||, so the first that fails ends the chain and the later ones do not
    // run. The final 1 of cupsStartDestDocument marks this as the job's last document.
    if (Failed(created) || id <= 0) {
        sent.error = LastError();
    } else if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info.get(), id, title.c_str(),
                                     CUPS_FORMAT_PDF, optionCount, options,
                                     1) != HTTP_STATUS_CONTINUE ||
               cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(pdf.data()),
                                    pdf.size()) != HTTP_STATUS_CONTINUE ||
               Failed(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info.get()))) {
        // The reason is taken before the cancel, which would replace it. Cancelling removes the
        // job that was created but did not get its whole document.
        sent.error = LastError();
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, id);
    } else {
        sent.id = id;
    }
    cupsFreeOptions(optionCount, options);
    return sent;
}

JobStatus CupsPrintService::Job(const std::string& printer, int id) {
    // Instances are sets of options kept on the client's side; the scheduler knows the queue
    // alone, so the URI leaves the instance out.
    const std::string queue = SplitName(printer).first;
    const std::string uri = PrinterUri(queue);
    Ipp job = Ask(IPP_OP_GET_JOB_ATTRIBUTES, "printer-uri", uri, id,
                  {"job-state", "job-printer-state-message"}, "/jobs/");
    // Gone stands for no reply as well as for a refusal, such as a job the scheduler no longer
    // knows; the note tells them apart.
    if (!job || Failed(ippGetStatusCode(job.get()))) return {JobState::Gone, LastError()};
    JobStatus status;
    status.note = TextOf(job.get(), "job-printer-state-message");
    switch (IntegerOf(job.get(), "job-state")) {
        case kJobPending:
        case kJobProcessing: {
            // A job waits for ever on a stopped printer: that is worth saying.
            Ipp queueState = Ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", uri, 0,
                                 {"printer-state", "printer-state-message"}, "/");
            // A pending job (3) on a stopped printer (5) reads Stopped, with the printer's message
            // in place of the job's. If this second question fails, the job's own state and note
            // stand.
            if (queueState && IntegerOf(queueState.get(), "printer-state") == kPrinterStopped) {
                status.state = JobState::Stopped;
                status.note = TextOf(queueState.get(), "printer-state-message");
            } else {
                status.state = IntegerOf(job.get(), "job-state") == kJobPending
                                   ? JobState::Waiting
                                   : JobState::Printing;
            }
            break;
        }
        case kJobHeld:
            status.state = JobState::Held;
            break;
        case kJobStopped:
            status.state = JobState::Stopped;
            break;
        case kJobCanceled:
            status.state = JobState::Cancelled;
            break;
        case kJobAborted:
            status.state = JobState::Failed;
            break;
        case kJobCompleted:
            status.state = JobState::Done;
            break;
        default:
            status.state = JobState::Gone;
            break;
    }
    return status;
}

}  // namespace printing
