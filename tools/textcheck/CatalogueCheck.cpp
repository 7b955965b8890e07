/*
 * Reads gettext catalogues line by line into entries and measures each language's catalogue
 * against the template of its folder, gathering what is wrong as plain messages. checkCatalogues
 * drives the run: it reads a template, then that folder's catalogue for each language, hands both
 * to checkCatalogue, and at the end sweeps the catalogue root for leftovers. Problems collect in a
 * list instead of stopping the run, but a file that breaks the syntax yields one message and no
 * entries. Template and catalogue meet through keyOf, so both go through the same reader, which
 * resolves their escapes alike.
 */
#include "CatalogueCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace vantorra::textcheck {

namespace fs = std::filesystem;

namespace {

std::string trim(std::string_view s) {
  auto begin = s.find_first_not_of(" \t");
  // A blank string has no first character to keep; substr would throw on npos.
  if (begin == std::string_view::npos) return {};
  auto end = s.find_last_not_of(" \t");
  return std::string(s.substr(begin, end - begin + 1));
}

// A quoted string of the file, escapes resolved; nothing when it is not one.
std::optional<std::string> unquote(std::string_view s) {
  std::string t = trim(s);
  // The size test comes first because a lone quote is both front and back of its string.
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < t.size(); ++i) {
    char c = t[i];
    // A bare quote inside means more than one string on the line, such as "a" "b", which is
    // refused as a whole.
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    // Steps to the escaped character. When that is the closing quote, the backslash had nothing of
    // its own to escape and the string never ended.
    if (++i + 1 > t.size() - 1) return std::nullopt;
    switch (char e = t[i]) {
      case 'n':
        out.push_back('\n');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 'a':
        out.push_back('\a');
        break;
      case 'b':
        out.push_back('\b');
        break;
      case 'f':
        out.push_back('\f');
        break;
      case 'v':
        out.push_back('\v');
        break;
      case '\\':
      case '"':
      case '\'':
      case '?':
        out.push_back(e);
        break;
      default:
        if (e >= '0' && e <= '7') {
          int v = 0;
          // Reads one to three octal digits: \101 gives 1, then 8, then 65, which is "A".
          for (int n = 0; n < 3 && i + 1 < t.size() && t[i] >= '0' && t[i] <= '7'; ++n, ++i)
            v = v * 8 + (t[i] - '0');
          // The digit loop stops one past the last digit and the outer loop steps again, so
          // without this the character after the escape would be lost.
          --i;
          out.push_back(static_cast<char>(v));
        } else {
          return std::nullopt;
        }
    }
  }
  return out;
}

bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The top bits of a lead byte tell how many bytes follow; -1 marks a byte that cannot start a
    // character. For "é", C3 A9, C3 >> 5 is 6, so one byte follows, and A9 >> 6 is 2 as a
    // continuation byte needs.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The test for a negative count must stay first, since the sum with the unsigned index relies
    // on it. The second half catches a character cut off by the end of the text.
    if (extra < 0 || i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += extra + 1;
  }
  return true;
}

// Works on the header after unquote has turned its \n escapes into real line breaks, one field to
// a line. The name must open the line and match in case; an absent field gives an empty string.
std::string headerField(const std::string& header, const std::string& name) {
  std::istringstream lines(header);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(name + ":", 0) == 0) return trim(std::string_view(line).substr(name.size() + 1));
  return {};
}

std::size_t countOf(std::string_view s, char c) {
  return std::count(s.begin(), s.end(), c);
}

std::string shown(const Entry& e) {
  // Keeps messages short: a text of 61 bytes or more becomes its first 57 and three dots, 60 in
  // all. Line breaks turn to spaces so that a problem stays on one line.
  std::string text = e.english.size() > 60 ? e.english.substr(0, 57) + "..." : e.english;
  std::replace(text.begin(), text.end(), '\n', ' ');
  return (e.context.empty() ? "" : e.context + "|") + "\"" + text + "\"";
}

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
  return out.empty() ? "none" : out;
}

std::string keyOf(const Entry& e) {
  // The separator keeps context and text apart, so context "a" with "bc" and context "ab" with "c"
  // get different keys. Without a context the key still starts with it.
  return e.context + '\x04' + e.english;
}

}  // namespace

std::optional<CatalogueFile> readCatalogueFile(const std::string& path,
                                               std::vector<std::string>& problems) {
  std::ifstream in(path);
  if (!in) {
    problems.push_back(path + ": cannot be read");
    return std::nullopt;
  }
  CatalogueFile file;
  file.path = path;
  std::string header;
  bool haveHeader = false;

  Entry entry;
  std::vector<std::string> forms;
  // Points into entry or forms, so it has to be set anew whenever either changes; null means that
  // a continuation string is an error.
  std::string* target = nullptr;  // where continuation strings go
  enum class Field { kNone, kContext, kId, kStr } last = Field::kNone;
  bool pendingFuzzy = false, pendingFormat = false;

  // Closes the entry being read and resets the state for the next one. It does nothing when no
  // entry is open, so blank lines in a row and the call after the loop do no harm. The pending
  // flags are left alone, as they belong to the entry to come.
  auto finish = [&] {
    if (last == Field::kNone) return;
    entry.translation = forms.empty() ? std::string() : forms.front();
    entry.allFormsFilled = !forms.empty() && std::none_of(forms.begin(), forms.end(),
                                                          [](auto& f) { return f.empty(); });
    // The entry with neither context nor text is the header, which goes into its own string and
    // never reaches the checks as a text.
    if (entry.english.empty() && entry.context.empty() && !entry.obsolete) {
      header = entry.translation;
      haveHeader = true;
    } else {
      file.entries.push_back(entry);
    }
    entry = Entry();
    forms.clear();
    target = nullptr;
    last = Field::kNone;
  };

  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    // Files with CRLF line ends would otherwise keep a "\r" behind the closing quote, and unquote
    // would refuse the line.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string_view line = raw;
    bool obsolete = false;
    // Strips the mark of an obsolete entry and parses the rest like any other line, so such
    // entries are read and kept, only flagged.
    if (line.rfind("#~", 0) == 0) {
      obsolete = true;
      line.remove_prefix(2);
      if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      if (line.rfind("|", 0) == 0) continue;  // an obsolete entry's previous wording
    }
    std::string text = trim(line);
    if (text.empty()) {
      finish();
      continue;
    }
    if (text[0] == '#') {
      // A comment after a msgstr ends the entry, so a string below the comment cannot extend that
      // translation.
      if (last == Field::kStr) finish();
      if (text.rfind("#,", 0) == 0) {
        std::istringstream flags(text.substr(2));
        for (std::string flag; std::getline(flags, flag, ',');) {
          flag = trim(flag);
          if (flag == "fuzzy") pendingFuzzy = true;
          if (flag == "c-format") pendingFormat = true;
        }
      }
      continue;
    }
    auto fail = [&](const std::string& why) {
      problems.push_back(path + ":" + std::to_string(number) + ": " + why);
    };
    if (text[0] == '"') {
      auto s = unquote(text);
      // The comma expression records the problem first and then returns nothing, which drops the
      // whole file at its first syntax error.
      if (!s || !target) return fail("a string where none belongs"), std::nullopt;
      target->append(*s);
      continue;
    }
    std::string keyword = text.substr(0, text.find_first_of(" \t"));
    auto value = unquote(std::string_view(text).substr(keyword.size()));
    if (!value) return fail("cannot be read"), std::nullopt;
    // A msgctxt opens an entry, and so does a msgid unless a msgctxt came just before it. This way
    // entries without a blank line between them are still told apart.
    if (keyword == "msgctxt" || (keyword == "msgid" && last != Field::kContext)) finish();
    if (last == Field::kNone) {
      entry.line = number;
      // Takes the flags gathered from the comments above and clears them in one step, so they do
      // not carry over to the next entry.
      entry.fuzzy = std::exchange(pendingFuzzy, false);
      entry.cFormat = std::exchange(pendingFormat, false);
      entry.obsolete = obsolete;
    }
    if (keyword == "msgctxt") {
      entry.context = *value;
      target = &entry.context;
      last = Field::kContext;
    } else if (keyword == "msgid") {
      entry.english = *value;
      target = &entry.english;
      last = Field::kId;
    } else if (keyword == "msgid_plural") {
      if (last != Field::kId) return fail("msgid_plural without msgid"), std::nullopt;
      target = nullptr;
    } else if (keyword == "msgstr" || keyword.rfind("msgstr[", 0) == 0) {
      if (last != Field::kId && last != Field::kStr)
        return fail("msgstr without msgid"), std::nullopt;
      // A plural entry adds one form per msgstr[n], in file order; the index itself is not read.
      forms.push_back(*value);
      // Taken after push_back, which may move the strings and leave an earlier pointer dangling.
      target = &forms.back();
      last = Field::kStr;
    } else {
      return fail("unknown keyword " + keyword), std::nullopt;
    }
  }
  // The last entry may have no blank line after it, so it is closed here, before the header is
  // used.
  finish();
  if (haveHeader) {
    file.language = headerField(header, "Language");
    std::string type = headerField(header, "Content-Type");
    auto at = type.find("charset=");
    // Skips the eight characters of "charset=", so "text/plain; charset=UTF-8" gives "UTF-8".
    if (at != std::string::npos) file.charset = trim(type.substr(at + 8));
  }
  return file;
}

std::vector<std::string> placeholders(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    std::size_t j = i + 1;
    if (j < text.size() && text[j] == '%') {
      i = j;
      continue;
    }
    auto digits = [&] {
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    };
    // Digits after "%" are either an argument number or a width, and only a following "$" tells
    // which. "%1$s" moves past the "$"; "%12d" goes back to the start, and 12 is read again as a
    // width.
    std::size_t save = j;
    digits();
    if (!(j < text.size() && text[j] == '$' && j > save))
      j = save;  // no argument number
    else
      ++j;
    // A space counts as a flag, so "100% sure" holds the placeholder "% s". In such plain text a
    // percent sign is best written "%%" when the text is a format.
    while (j < text.size() && std::string_view("-+ #0'I").find(text[j]) != std::string_view::npos)
      ++j;
    if (j < text.size() && text[j] == '*')
      ++j;
    else
      digits();
    if (j < text.size() && text[j] == '.') {
      ++j;
      if (j < text.size() && text[j] == '*')
        ++j;
      else
        digits();
    }
    while (j < text.size() && std::string_view("hlLqjzt").find(text[j]) != std::string_view::npos)
      ++j;
    if (j < text.size() &&
        std::string_view("diouxXeEfFgGaAcspn").find(text[j]) != std::string_view::npos) {
      out.emplace_back(text.substr(i, j - i + 1));
      i = j;
    } else {
      // The index stays on this "%", so the scan goes on with the very next character and finds a
      // placeholder that starts there.
      out.emplace_back("%");
    }
  }
  return out;
}

std::vector<std::string> checkCatalogue(const CatalogueFile& templateFile,
                                        const CatalogueFile& catalogue,
                                        const std::string& language) {
  std::vector<std::string> problems;
  const std::string& path = catalogue.path;
  auto report = [&](const std::string& what) { problems.push_back(path + ": " + what); };
  if (catalogue.language != language)
    report("the header names language \"" + catalogue.language + "\", not \"" + language + "\"");
  std::string charset = catalogue.charset;
  // Makes the comparison blind to case, so "utf-8" passes too.
  std::transform(charset.begin(), charset.end(), charset.begin(), ::toupper);
  if (charset != "UTF-8") report("the header must declare charset=UTF-8");

  // Holds pointers into the catalogue, which outlives the map. When a key occurs twice, emplace
  // keeps the first entry.
  std::map<std::string, const Entry*> translations;
  for (const auto& e : catalogue.entries)
    if (!e.obsolete) translations.emplace(keyOf(e), &e);
  std::set<std::string> wanted;

  for (const auto& source : templateFile.entries) {
    if (source.obsolete) continue;
    wanted.insert(keyOf(source));
    auto it = translations.find(keyOf(source));
    std::string where = shown(source);
    // One empty plural form is enough to count as untranslated. The entry is then skipped, as the
    // comparisons below need a filled text.
    if (it == translations.end() || !it->second->allFormsFilled) {
      report(where + ": no translation");
      continue;
    }
    const Entry& t = *it->second;
    auto at = path + ":" + std::to_string(t.line) + ": " + where + ": ";
    if (t.fuzzy) problems.push_back(at + "marked fuzzy; review it and remove the mark");
    if (!validUtf8(t.translation)) problems.push_back(at + "not valid UTF-8");
    if (t.cFormat != source.cFormat)
      problems.push_back(at +
                         "its format flag differs from the sources'; merge the template again");
    // The template's flag decides which rule applies, even when the catalogue's flag differs.
    // Placeholders are compared as written, so "%s" against "%1$s" is a difference.
    if (source.cFormat) {
      auto want = placeholders(source.english), got = placeholders(t.translation);
      if (want != got)
        problems.push_back(at + "placeholders " + joined(got) + " where the English has " +
                           joined(want) + ", in that order");
    } else if (countOf(t.translation, '%') != countOf(source.english, '%')) {
      // Not a format, so its "%" signs are plain text: keep as many as the English has, so that
      // a text shown through a formatter by mistake cannot read arguments.
      problems.push_back(at + "holds " + std::to_string(countOf(t.translation, '%')) +
                         " percent signs where the English has " +
                         std::to_string(countOf(source.english, '%')));
    }
    if (countOf(t.translation, '\n') != countOf(source.english, '\n'))
      problems.push_back(at + std::to_string(countOf(t.translation, '\n')) +
                         " line breaks where the English has " +
                         std::to_string(countOf(source.english, '\n')));
  }
  // Runs after the loop above, which must have filled wanted with all live texts of the template.
  for (const auto& e : catalogue.entries)
    if (!e.obsolete && !wanted.count(keyOf(e)))
      problems.push_back(path + ":" + std::to_string(e.line) + ": " + shown(e) +
                         ": no longer in the sources; remove it or merge the template again");
  return problems;
}

std::vector<std::string> checkCatalogues(const std::vector<std::string>& templates,
                                         const std::string& root,
                                         const std::vector<std::string>& languages) {
  std::vector<std::string> problems;
  std::set<std::string> foldersWithTexts;
  // Per language, the first translation of each text and where it stands.
  std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>> seen;

  for (const auto& templatePath : templates) {
    auto source = readCatalogueFile(templatePath, problems);
    if (!source) continue;
    // A template without live texts needs no catalogues. Its folder stays out of foldersWithTexts,
    // so any catalogue still there is reported by the sweep at the end.
    if (std::none_of(source->entries.begin(), source->entries.end(),
                     [](const Entry& e) { return !e.obsolete; }))
      continue;
    std::string folder = fs::path(templatePath).stem().string();
    foldersWithTexts.insert(folder);
    for (const auto& language : languages) {
      std::string path = (fs::path(root) / folder / (language + ".po")).string();
      if (!fs::exists(path)) {
        problems.push_back(path + ": missing; the sources of " + folder +
                           " hold texts to translate");
        continue;
      }
      auto catalogue = readCatalogueFile(path, problems);
      if (!catalogue) continue;
      auto found = checkCatalogue(*source, *catalogue, language);
      problems.insert(problems.end(), found.begin(), found.end());
      for (const auto& e : catalogue->entries) {
        // An empty translation is no rival wording; entered here, it would clash with every filled
        // one.
        if (e.obsolete || e.translation.empty()) continue;
        // The first translation met stays the measure for later ones, so the order of the
        // templates decides which file gets the message. If "Open" is "Öffnen" in the first folder
        // and "Auf" in the next, the second is reported and names the first.
        auto [it, fresh] = seen[language].emplace(keyOf(e), std::pair{e.translation, path});
        if (!fresh && it->second.first != e.translation)
          problems.push_back(path + ":" + std::to_string(e.line) + ": " + shown(e) +
                             ": translated otherwise in " + it->second.second +
                             "; one text has one translation in a language");
      }
    }
  }

  std::error_code ec;
  // With the error code a missing root gives false instead of throwing, and the sweep is left out.
  if (fs::is_directory(root, ec)) {
    for (const auto& dir : fs::directory_iterator(root, ec)) {
      if (!dir.is_directory()) continue;
      std::string folder = dir.path().filename().string();
      bool any = false;
      for (const auto& file : fs::directory_iterator(dir.path(), ec)) {
        if (file.path().extension() != ".po") continue;
        any = true;
        std::string language = file.path().stem().string();
        // The file name without ".po" must equal a requested language exactly, upper and lower
        // case included.
        if (std::find(languages.begin(), languages.end(), language) == languages.end())
          problems.push_back(file.path().string() + ": not a language of the game");
      }
      // Folders without any .po file are passed over, so other folders may lie under the root.
      if (any && !foldersWithTexts.count(folder))
        problems.push_back(dir.path().string() + ": no sources of that folder hold texts");
    }
  }
  return problems;
}

}  // namespace vantorra::textcheck
