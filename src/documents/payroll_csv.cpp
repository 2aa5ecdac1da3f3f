/*
 * Writes the header row, then one row per employee in the vector's order: ID and name through
 * textField, the three hour splits through hoursText, and rate and gross pay left empty when the
 * employee has no rate.
 */
#include "payroll_csv.h"

namespace hl::docs {

std::string payrollCsv(const std::vector<EmployeeLine>& employees) {
    CsvWriter csv;
    for (const char* column : kPayrollCsvColumns) csv.field(column);
    csv.endLine();
    for (const EmployeeLine& e : employees) {
        csv.textField(e.employeeId.toStdString());
        csv.textField(e.employee.toStdString());
        csv.field(hoursText(e.regularHundredths));
        csv.field(hoursText(e.overtimeHundredths));
        csv.field(hoursText(e.doubleTimeHundredths));
        csv.field(e.rate ? fixedText(*e.rate, kRateDecimals, 2) : "");
        csv.field(e.rate ? fixedText(e.grossCents, 2, 2) : "");
        csv.endLine();
    }
    return csv.take();
}

}  // namespace hl::docs
