/*
 * Looks shown texts up in the installed catalogue under the one program context, and gives
 * ShownText the string operations it needs; each one translates the text at the moment it is used.
 */
#include "translate.h"

#include <QCoreApplication>
#include <ostream>

namespace hl::form {

std::string translated(const char* source) {
    // A null or empty source returns "" without a catalogue lookup.
    if (source == nullptr || *source == '\0') return {};
    return QCoreApplication::translate(kTextContext, source).toStdString();
}

std::string translated(const std::string& source) { return translated(source.c_str()); }

std::string operator+(const ShownText& text, const std::string& rest) {
    return std::string(text) + rest;
}

std::string operator+(const std::string& start, const ShownText& text) {
    return start + std::string(text);
}

bool operator==(const std::string& shown, const ShownText& text) {
    return shown == std::string(text);
}

std::ostream& operator<<(std::ostream& out, const ShownText& text) {
    return out << std::string(text);
}

}  // namespace hl::form
