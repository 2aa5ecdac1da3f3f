// Who a crew card's employee is to payroll and the terms the card is priced
// with: the employee's own (from the roster) or the defaults.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "engine/pay_figures.h"

namespace hl::docs {

class EmployeeRoster;

struct EmployeeTerms {
    bool matched = false;  // found in the roster; else the defaults were used
    QString name;          // the roster's spelling when matched
    QString employeeId;
    PayTerms terms;
    bool hasRate = false;  // no rate: hours only, no pay figures
};

// Looks a card's employee (the name as written on the card, UTF-8) up.
using EmployeeTermsLookup = std::function<EmployeeTerms(const std::string& employee)>;

// A lookup in the roster: each term the employee sets over the defaults; a
// name not in the roster gets the defaults. `defaultsHaveRate`: whether
// defaults.rate was given (else an employee without a rate has hours only).
EmployeeTermsLookup rosterLookup(std::shared_ptr<const EmployeeRoster> roster,
                                 const PayTerms& defaults, bool defaultsHaveRate);

}  // namespace hl::docs
