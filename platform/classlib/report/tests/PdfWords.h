#pragma once

// What a printed PDF shows, read back with poppler's "pdftotext -bbox"
// (poppler-utils, tools/deps.sh): each word with its box, in points from
// its page's top left corner, for the tests that look at where a report's
// texts landed.

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace kantova::classlib::testing {

struct PdfWord {
  int page = 0;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
  std::string text;
};

struct PdfPageSize {
  double width = 0;
  double height = 0;
};

/// The words of every page of `pdf`, page by page in reading order, and the
/// pages' sizes in `sizes` if given; empty when the tool could not read it.
inline std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf, std::vector<PdfPageSize>* sizes = nullptr) {
  const std::filesystem::path html = pdf.parent_path() / (pdf.stem().string() + "_bbox.html");
  std::vector<std::string> args{"pdftotext", "-bbox", pdf.string(), html.string()};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  std::ifstream in(html, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::regex item(
      R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].matched) {
      ++page;
      if (sizes) sizes->push_back({std::stod(m[1]), std::stod(m[2])});
      continue;
    }
    words.push_back({page, std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), std::stod(m[6]), m[7]});
  }
  return words;
}

/// The words of `words` whose text matches `pattern` whole.
inline std::vector<PdfWord> pdfWordsMatching(const std::vector<PdfWord>& words, const std::string& pattern) {
  const std::regex whole(pattern);
  std::vector<PdfWord> found;
  for (const PdfWord& word : words)
    if (std::regex_match(word.text, whole)) found.push_back(word);
  return found;
}

}  // namespace kantova::classlib::testing
