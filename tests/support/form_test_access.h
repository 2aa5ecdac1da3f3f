// What tests reach inside MainForm that its interface does not offer.
#pragma once

#include "documents/card_file.h"
#include "form/main_form.h"

namespace hl::form {

struct FormTestAccess {
    // Makes a step of every later save fail: cards, CSV files.
    static docs::WriteFaults& saveFaults(MainForm& form) { return form.m_saveFaults; }
    // The same for the corrections file written beside a corrected card.
    static docs::WriteFaults& trailFaults(MainForm& form) { return form.m_trailFaults; }
    // The login name a correction is recorded under.
    static std::string& userName(MainForm& form) { return form.m_userName; }
};

}  // namespace hl::form
