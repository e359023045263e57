#pragma once

// A CUPS scheduler of a test's own, for the printing scenarios.

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/Process.h"
#include "testsupport/TempDir.h"

namespace scenario {

// cupsd in a temporary folder: its own configuration, state and spool, and a
// socket there instead of a port, so that runs side by side never meet. Job
// numbers start at a random point, so a run's cups-pdf files (which land in
// the job user's ~/PDF, shared by every run) are its own. Stopped when it
// goes, its files removed with it; should the test process die, the kernel
// stops it too (PR_SET_PDEATHSIG).
class CupsDaemon {
public:
    static constexpr const char* kCupsd = "/usr/sbin/cupsd";
    static constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
    static constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    // Why a private scheduler with a cups-pdf queue cannot run here; empty
    // when it can.
    static std::string Unavailable() {
        for (const char* needed : {kCupsd, kBackend, kPpd, "/usr/sbin/lpadmin", "/usr/bin/lpstat",
                                   "/usr/bin/pdftoppm", "/usr/bin/pdfinfo"})
            if (!std::filesystem::exists(needed)) return std::string(needed) + " is missing";
        // The backend is 0700 root: a scheduler of another user cannot run it.
        if (geteuid() != 0) return "the cups-pdf backend runs only for root";
        return "";
    }

    CupsDaemon() {
        std::random_device device;
        firstJob_ = 1000000 + int(device() % 900000000);
        namespace fs = std::filesystem;
        // Filters run as lp: they must reach the folder and write their temp files.
        fs::permissions(dir_.path(), fs::perms(0755));
        for (const char* sub : {"etc", "cache", "state", "log", "run"})
            fs::create_directories(dir_ / sub);
        for (const char* open : {"spool", "tmp"}) {
            fs::create_directories(dir_ / open);
            fs::permissions(dir_ / open, fs::perms(01777));
        }
        const std::string root = dir_.path().string();
        std::ofstream(dir_ / "etc" / "cupsd.conf")
            << "Listen " << Socket() << "\nLogLevel info\nWebInterface No\nBrowsing Off\n"
            << "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
        std::ofstream(dir_ / "etc" / "cups-files.conf")
            << "ServerRoot " << root << "/etc\nRequestRoot " << root << "/spool\nCacheDir " << root
            << "/cache\nStateDir " << root << "/state\nTempDir " << root << "/tmp\nErrorLog "
            << root << "/log/error_log\nAccessLog " << root << "/log/access_log\nPageLog " << root
            << "/log/page_log\n"
            << "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n"
            << "SystemGroup root\n";
        std::ofstream(dir_ / "cache" / "job.cache")
            << "# Job cache file for CUPS\nNextJobId " << firstJob_ << "\n";
        Start();
    }

    ~CupsDaemon() {
        Stop();
        for (const auto& file : Outputs()) std::filesystem::remove(file);
    }

    CupsDaemon(const CupsDaemon&) = delete;
    CupsDaemon& operator=(const CupsDaemon&) = delete;

    bool running() const { return running_; }
    std::string Socket() const { return (dir_ / "run" / "cups.sock").string(); }
    // The environment that points the app and the tools at it.
    std::map<std::string, std::optional<std::string>> Environment() const {
        return {{"CUPS_SERVER", Socket()}};
    }
    std::string Log() const {
        std::ifstream in(dir_ / "log" / "error_log");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // A CUPS tool (lpadmin, lpstat, cupsdisable, cancel) on this scheduler.
    testsupport::ProcessResult Tool(const std::vector<std::string>& args) const {
        return testsupport::RunProcess(args, Environment());
    }

    // A cups-pdf queue described as `label` (what the app shows) on `media`,
    // the default one when asked.
    bool AddPdfQueue(const std::string& name, const std::string& label, const std::string& media,
                     bool isDefault) {
        if (Tool({"/usr/sbin/lpadmin", "-p", name, "-E", "-v", "cups-pdf:/", "-P", kPpd, "-D",
                  label, "-o", "media-default=" + media})
                .exitCode != 0)
            return false;
        return !isDefault || Tool({"/usr/sbin/lpadmin", "-d", name}).exitCode == 0;
    }

    // The cups-pdf file of job `id`, once it is there: the job user's ~/PDF,
    // "<title>...-job_<id>.pdf". Empty when it does not come within `wait`.
    std::filesystem::path OutputOf(int id, std::chrono::seconds wait = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + wait;
        const std::string ending = "-job_" + std::to_string(id) + ".pdf";
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& file : Outputs())
                if (file.filename().string().ends_with(ending)) return file;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

private:
    // This scheduler's files in the job user's ~/PDF.
    std::vector<std::filesystem::path> Outputs() const {
        std::vector<std::filesystem::path> files;
        const passwd* user = getpwuid(geteuid());
        if (!user) return files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(user->pw_dir) / "PDF", error)) {
            const std::string name = entry.path().filename().string();
            const size_t at = name.rfind("-job_");
            if (at == std::string::npos || !name.ends_with(".pdf")) continue;
            const long id = std::atol(name.c_str() + at + 5);
            if (id >= firstJob_ && id < firstJob_ + 1000) files.push_back(entry.path());
        }
        return files;
    }

    void Start() {
        const std::string conf = (dir_ / "etc" / "cupsd.conf").string();
        const std::string files = (dir_ / "etc" / "cups-files.conf").string();
        const std::string out = (dir_ / "log" / "stdout").string();
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // Ends with the test, whatever ends the test.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            const int log = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(log, 1);
            dup2(log, 2);
            execl(kCupsd, "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0) return;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < until) {
            if (Tool({"/usr/bin/lpstat", "-r"}).out == "scheduler is running\n") {
                running_ = true;
                return;
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    testsupport::TempDir dir_;
    pid_t pid_ = -1;
    bool running_ = false;
    int firstJob_ = 0;
};

}  // namespace scenario
