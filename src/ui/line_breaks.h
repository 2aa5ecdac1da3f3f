// Texts of the model break lines with LF CR (and the pop-ups with CR LF);
// widgets want plain LF.
#pragma once

#include <QString>
#include <string>

namespace hl::ui {

// Each LF CR, CR LF, lone LF or lone CR becomes one LF.
QString displayText(const std::string& text);

}  // namespace hl::ui
