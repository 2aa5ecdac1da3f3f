// The payroll hours export: one line per employee with the hours split by
// rule and the gross pay, the shape payroll programs import.
#pragma once

#include <string>
#include <vector>

#include "crew_by_employee.h"

namespace hl::docs {

// English, data, never translated.
inline constexpr const char* kPayrollCsvColumns[] = {
    "Employee ID",       "Employee", "Regular Hours", "Overtime Hours",
    "Double Time Hours", "Rate",     "Gross Pay"};

// Decimal hours with two decimals and "." point; the rate and gross pay
// empty for an employee without a rate. No total line: every line is an
// employee. The conventions of the other CSVs (byte-order mark, CR LF,
// RFC 4180 quoting, names defused against formulas).
std::string payrollCsv(const std::vector<EmployeeLine>& employees);

}  // namespace hl::docs
