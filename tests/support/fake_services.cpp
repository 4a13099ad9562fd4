/*
 * Lets code that asks the user run in tests: each request is recorded, then answered from a queue
 * the test fills beforehand. An empty queue gives the default answer or no file. The rest provides
 * a default document, a temporary directory and whole-file reading and writing.
 */
#include "support/fake_services.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace scoralis::testing {

MessageAnswer FakeMessages::show(const std::string& text, const std::string& caption,
                                 MessageButtons buttons, MessageAnswer defaultAnswer) {
    shown.push_back({text, caption, buttons, defaultAnswer});
    if (answers.empty())
        return defaultAnswer;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> FakeFileChooser::chooseOpenFile(const FileChooserRequest& request) {
    openRequests.push_back(request);
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

// Open and save requests are recorded apart but take their answers from the same queue, so answers
// must be queued in the order of the calls.
std::optional<std::string> FakeFileChooser::chooseSaveFile(const FileChooserRequest& request) {
    saveRequests.push_back(request);
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

FakeSession::FakeSession() {
    resetToDefaults(document);
}

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "scoralis-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so pattern is the real path
    // only afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Removal needs owner rights, which a test may have taken away. The error_code overloads keep
    // the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readFileBytes(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace scoralis::testing
