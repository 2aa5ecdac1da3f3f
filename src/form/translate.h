// Shown texts in the desktop's language. A text the user sees is marked where
// it is written with QT_TRANSLATE_NOOP("Hourleaf", ...) so that lupdate
// collects it, and is looked up under that one context in the catalogue the
// program installs at start. Without a catalogue, or for a text it lacks, the
// English text comes back unchanged. Data (the sheet's cells, the bytes of a
// card file, setting keys and values) never comes through here.
#pragma once

#include <QtGlobal>
#include <iosfwd>
#include <string>

namespace hl::form {

inline constexpr const char* kTextContext = "Hourleaf";

// The text in the user's language, UTF-8; "" stays "".
std::string translated(const char* source);
std::string translated(const std::string& source);

// A shown text kept as its English source: it is translated each time it is
// used as a string, so the constants that hold it can be made before the
// catalogue is installed.
class ShownText {
  public:
    constexpr ShownText(const char* source) : m_source(source) {}  // implicit: "" in line lists
    constexpr const char* source() const { return m_source; }
    operator std::string() const { return translated(m_source); }

  private:
    const char* m_source;
};

std::string operator+(const ShownText& text, const std::string& rest);
std::string operator+(const std::string& start, const ShownText& text);
// Whether a shown text reads as this one does in the user's language.
bool operator==(const std::string& shown, const ShownText& text);
std::ostream& operator<<(std::ostream& out, const ShownText& text);

}  // namespace hl::form
