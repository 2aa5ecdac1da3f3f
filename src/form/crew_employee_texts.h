// Texts of the crew window's by-employee view and payroll export, translated
// where used (translate.h).
#pragma once

#include "translate.h"

namespace hl::form::texts {

inline constexpr ShownText kByEmployeeSwitch{QT_TRANSLATE_NOOP("Hourleaf", "By &Employee")};
inline constexpr ShownText kPayrollButton{
    QT_TRANSLATE_NOOP("Hourleaf", "Export for Pa&yroll\u2026")};
inline constexpr ShownText kByEmployeeTitle{
    QT_TRANSLATE_NOOP("Hourleaf", "Crew Summary by Employee")};

// Column headings the per-card view has no words for.
inline constexpr ShownText kEmpColumnId{QT_TRANSLATE_NOOP("Hourleaf", "Employee ID")};
inline constexpr ShownText kEmpColumnTerms{QT_TRANSLATE_NOOP("Hourleaf", "Terms")};
inline constexpr ShownText kEmpColumnCards{QT_TRANSLATE_NOOP("Hourleaf", "Cards")};

// An employee not in the employees list: priced at the pay fields' rule (%1).
inline constexpr ShownText kEmpTermsDefaults{QT_TRANSLATE_NOOP("Hourleaf", "Defaults (%1)")};
inline constexpr ShownText kEmpOneDuplicate{
    QT_TRANSLATE_NOOP("Hourleaf", "1 possible duplicate card")};
inline constexpr ShownText kEmpDuplicates{
    QT_TRANSLATE_NOOP("Hourleaf", "%1 possible duplicate cards")};

// Words of the file names the save dialogs suggest.
inline constexpr ShownText kByEmployeeFileWord{QT_TRANSLATE_NOOP("Hourleaf", "by employee")};
inline constexpr ShownText kPayrollFileWord{QT_TRANSLATE_NOOP("Hourleaf", "payroll")};

}  // namespace hl::form::texts
