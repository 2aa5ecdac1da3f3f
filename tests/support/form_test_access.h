// What tests reach inside MainForm that its interface does not offer.
#pragma once

#include "documents/card_file.h"
#include "form/main_form.h"

namespace hl::form {

struct FormTestAccess {
    // Makes a step of every later save fail: cards, CSV files.
    static docs::WriteFaults& saveFaults(MainForm& form) { return form.m_saveFaults; }
};

}  // namespace hl::form
