/*
 * Builds the per-card terms lookup: each call starts from the defaults and, when the roster holds
 * the card's name, takes the roster's spelling, ID and its terms laid over the defaults; a null
 * roster gives every name the defaults.
 */
#include "crew_terms.h"

#include <utility>

#include "employee_roster.h"

namespace hl::docs {

EmployeeTermsLookup rosterLookup(std::shared_ptr<const EmployeeRoster> roster,
                                 const PayTerms& defaults, bool defaultsHaveRate) {
    return [roster = std::move(roster), defaults, defaultsHaveRate](const std::string& employee) {
        EmployeeTerms payee;
        payee.terms = defaults;
        payee.hasRate = defaultsHaveRate;
        const RosterEntry* entry = roster ? roster->find(std::string_view(employee)) : nullptr;
        if (!entry) return payee;
        payee.matched = true;
        payee.name = entry->name;
        payee.employeeId = entry->employeeId;
        payee.terms = termsFor(*entry, defaults);
        // An entry without its own rate is still priced when the defaults carry one.
        payee.hasRate = defaultsHaveRate || entry->rate.has_value();
        return payee;
    };
}

}  // namespace hl::docs
