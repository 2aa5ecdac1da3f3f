// The employees list reader on arbitrary bytes. A list it accepts must write
// back to bytes that read as the same entries (a save never changes what was
// read), every employee must be found by its own name, and the terms made
// from an entry must stay within what the pay fields take.
#include <cstddef>
#include <cstdint>
#include <string>

#include "documents/employee_roster.h"
#include "engine/pay_figures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const hl::docs::RosterReadResult read = hl::docs::parseRosterCsv(bytes);
    if (!read.ok) {
        if (!read.entries.empty() || read.reason.isEmpty()) __builtin_trap();
        return 0;
    }
    const std::string written = hl::docs::rosterCsv(read.entries);
    const hl::docs::RosterReadResult again =
        hl::docs::parseRosterCsv(QByteArray::fromStdString(written));
    if (!again.ok || again.entries != read.entries) __builtin_trap();

    const hl::docs::EmployeeRoster roster(read.entries);
    if (roster.entries().size() != read.entries.size()) __builtin_trap();
    const hl::PayTerms defaults;
    for (const hl::docs::RosterEntry& entry : read.entries) {
        const hl::docs::RosterEntry* found = roster.find(entry.name);
        if (entry.name.isEmpty() || found == nullptr || *found != entry) __builtin_trap();
        const hl::PayTerms t = hl::docs::termsFor(entry, defaults);
        if (t.rate < 0 || t.rate > hl::kMaxRateUnits * 10'000) __builtin_trap();
        if (t.overtimeFactor < 10'000 || t.overtimeFactor > hl::kMaxOvertimeFactor * 10'000)
            __builtin_trap();
        for (const std::int64_t hours : {t.overtimeAfter, t.dailyAfter, t.dailyDoubleAfter})
            if (hours < 0 || hours > hl::kMaxOvertimeAfterHours * 100) __builtin_trap();
        if (t.consecutiveDay < hl::docs::kMinConsecutiveDay ||
            t.consecutiveDay > hl::docs::kMaxConsecutiveDay)
            __builtin_trap();
    }
    return 0;
}
