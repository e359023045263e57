/*
 * Creates a uniquely named directory for the object's lifetime and deletes it with all its
 * contents afterwards.
 */
#include "testsupport/TempDir.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace testsupport {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tintwell-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real directory name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failures without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
