/*
 * Turns Qt key events into the plain numbers and characters the form layer works with. keyDownCode
 * gives a key's code and tells the keypad apart from the main keys. keyPressChar gives the one
 * printable character a key types, using isKeypadDecimal so that the keypad's decimal key types a
 * point whatever the layout's separator.
 */
#include "qt_key_events.h"

#include <QKeyEvent>

#include "form/key_codes.h"

namespace hl::ui {

int keyDownCode(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
    // The keypad is checked first because its digits and operators share Qt key values with the
    // main keys: keypad 3 gives 96 + 3 = 99, while the main row's 3 falls through to '3'.
    if (keypad) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
        switch (k) {
            case Qt::Key_Asterisk:
                return 106;
            case Qt::Key_Plus:
                return 107;
            case Qt::Key_Minus:
                return 109;
            case Qt::Key_Period:
            // Both separators map to the same decimal code, whichever one the layout types.
            case Qt::Key_Comma:
                return 110;
            case Qt::Key_Slash:
                return 111;
            default:
                break;
        }
    }
    // Letters give their upper-case character whether or not Shift is held, since Qt reports the
    // same key value for both cases.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    // F1 gives 112 and F24 gives 112 + 23 = 135.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Clear:
            return 12;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return hl::form::keys::kEnter;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return hl::form::keys::kEscape;
        case Qt::Key_Space:
            return hl::form::keys::kSpace;
        case Qt::Key_PageUp:
            return hl::form::keys::kPageUp;
        case Qt::Key_PageDown:
            return hl::form::keys::kPageDown;
        case Qt::Key_End:
            return hl::form::keys::kEnd;
        case Qt::Key_Home:
            return hl::form::keys::kHome;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return hl::form::keys::kUp;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return hl::form::keys::kDown;
        case Qt::Key_Insert:
            return hl::form::keys::kInsert;
        case Qt::Key_Delete:
            return hl::form::keys::kDelete;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        // Away from the keypad, both characters of a punctuation key share its code, so Shift does
        // not change it: ';' and ':' both give 186.
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        default:
            // Any key not listed gives 0.
            return 0;
    }
}

bool isKeypadDecimal(const QKeyEvent& e) {
    // Without the keypad flag, a period or comma comes from the main row and is not the decimal
    // key.
    if (!e.modifiers().testFlag(Qt::KeypadModifier)) return false;
    if (e.key() == Qt::Key_Period || e.key() == Qt::Key_Comma) return true;
    // Some layouts report the decimal key as keypad Delete while typing its
    // separator; a keypad Delete that types nothing stays a Delete key.
    return e.key() == Qt::Key_Delete && (e.text() == "." || e.text() == ",");
}

char keyPressChar(const QKeyEvent& e) {
    // The keypad decimal key types '.' even where the layout would type ',' or report a Delete.
    if (isKeypadDecimal(e)) return '.';
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return hl::form::keys::kEnterChar;
        case Qt::Key_Backspace:
            return '\b';
        default:
            break;
    }
    const QString t = e.text();
    // Empty text, or text of two UTF-16 units, types nothing.
    if (t.size() != 1) return 0;
    const char16_t u = t.at(0).unicode();
    // Control characters other than the ones above are not typed into a box.
    if (u < 32 || u > 126) return 0;
    return static_cast<char>(u);
}

}  // namespace hl::ui
