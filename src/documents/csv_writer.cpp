/*
 * Builds CSV bytes field by field: separate puts a comma before every field but a line's first,
 * and endLine resets that, so fields and line ends must come in line order.
 */
#include "csv_writer.h"

namespace hl::docs {

CsvWriter::CsvWriter() : m_bytes(kUtf8Bom) {}

void CsvWriter::separate() {
    if (m_lineStarted) m_bytes.push_back(',');
    m_lineStarted = true;
}

void CsvWriter::field(std::string_view text) {
    separate();
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        m_bytes += text;
        return;
    }
    m_bytes.push_back('"');
    for (char c : text) {
        if (c == '"') m_bytes.push_back('"');
        m_bytes.push_back(c);
    }
    m_bytes.push_back('"');
}

void CsvWriter::textField(std::string_view text) {
    if (!text.empty() &&
        std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        // The apostrophe goes on before quoting, so a formula-like text that also needs quotes is
        // quoted with the apostrophe inside.
        field(std::string("'").append(text));
        return;
    }
    field(text);
}

void CsvWriter::endLine() {
    m_bytes += "\r\n";
    m_lineStarted = false;
}

}  // namespace hl::docs
