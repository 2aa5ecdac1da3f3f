// RFC 4180 CSV as bytes: UTF-8 with a byte-order mark, comma separated, CRLF
// line ends, a field quoted only when it holds a comma, a double quote, CR or
// LF, its double quotes doubled. Plain standard C++, for every export.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace hl::docs {

class CsvWriter {
public:
    // The byte-order mark comes first: spreadsheet programs then read the
    // file as UTF-8, not in the desktop's 8-bit code page.
    CsvWriter();

    // A field as it is, quoted when needed: numbers and our own words.
    void field(std::string_view text);
    // A field typed by a person or read from a card: one that a spreadsheet
    // would take for a formula (it begins with =, +, -, @, a tab or a CR) gets
    // a leading apostrophe, so opening the export never runs anything.
    void textField(std::string_view text);
    // Ends the line with CR LF.
    void endLine();

    const std::string& bytes() const { return m_bytes; }
    std::string take() { return std::move(m_bytes); }
    // The bytes written so far, leaving the writer empty: for writing a long
    // CSV out line by line.
    std::string takeSoFar() { return std::exchange(m_bytes, std::string()); }

private:
    void separate();
    std::string m_bytes;
    bool m_lineStarted = false;
};

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace hl::docs
