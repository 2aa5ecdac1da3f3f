/*
 * Turns a card on screen into the texts of the summary window, and keeps the pay fields in the
 * settings. buildSummaryView reads the pay fields in the user's locale, summarizes the card,
 * groups its rows into workdays and prices it with computeCardPay, then formats every line, total,
 * check and pay figure as text. The SummaryView it returns is the only input of summaryTabText,
 * summaryCopiedText and summaryPages, so those three add nothing the view does not already hold.
 * storedPayFields and storePayFields carry the same fields to and from the settings store, with
 * "." as the decimal point there and the locale's point on screen.
 */
#include "card_summary_view.h"

#include <QString>
#include <cstdlib>
#include <initializer_list>

#include "employees_editor.h"
#include "engine/fixed_decimal.h"
#include "prefs/settings_store.h"
#include "summary_texts.h"

namespace hl::form {

namespace {

// Each arg call fills the lowest-numbered marker still in the pattern, so a goes into the first
// marker and b into the next; b is substituted only when it is not empty.
std::string fill(const ShownText& pattern, const std::string& a, const std::string& b = {}) {
    QString s = QString::fromStdString(std::string(pattern));
    s = s.arg(QString::fromStdString(a));
    if (!b.empty()) s = s.arg(QString::fromStdString(b));
    return s.toStdString();
}

std::string utf8(const QString& s) { return s.toStdString(); }

// No summary, or a count of zero or less, gives an empty text, and the copy and the print then
// leave the correction line out; one correction uses the pattern without a count.
std::string correctionText(const std::optional<docs::CorrectionsSummary>& c) {
    if (!c || c->corrections <= 0) return {};
    const auto arg = [](const std::string& s) { return QString::fromStdString(s); };
    if (c->corrections == 1)
        return utf8(QString::fromStdString(std::string(texts::kCorrectedOnce))
                        .arg(arg(c->lastTime), arg(c->lastUser), arg(c->lastReason)));
    return utf8(QString::fromStdString(std::string(texts::kCorrectedTimes))
                    .arg(QString::number(c->corrections), arg(c->lastTime), arg(c->lastUser),
                         arg(c->lastReason)));
}

// Ok and Empty give an empty reason, which readPayFields takes as the field being accepted;
// TooManyDecimals, and any value the switch does not name, gets the too-many-decimals text.
std::string reasonText(PayFieldCode code) {
    switch (code) {
        case PayFieldCode::Ok:
        case PayFieldCode::Empty:
            return {};
        case PayFieldCode::NotANumber:
            return texts::kFieldNotANumber;
        case PayFieldCode::Negative:
            return texts::kFieldNegative;
        case PayFieldCode::FactorBelowOne:
            return texts::kFieldFactorBelowOne;
        case PayFieldCode::TooLarge:
            return texts::kFieldTooLarge;
        case PayFieldCode::TooManyDecimals:
            break;
    }
    return texts::kFieldTooManyDecimals;
}

// Typed fields are read with the locale's decimal point and group separator; storedPayFields reads
// stored values with "." and no separator instead.
PayFieldResult readField(const std::string& text, PayField f, const QLocale& locale) {
    return readPayField(text, f, utf8(locale.decimalPoint()), utf8(locale.groupSeparator()));
}

// A value in its field's scale as a plain number: no group separator, no
// trailing zeros after the point.
std::string plainNumber(std::int64_t units, int decimals, const std::string& point) {
    // The scale is 10 to the power decimals. For example, 152500 at 4 decimals gives "15" and
    // "2500", trimmed to "15.25". 5 at 2 decimals is padded to "05", giving "0.05". 1200 at 2
    // decimals gives "12" and no point at all.
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    std::string out = std::to_string(units / scale);
    std::string fraction = std::to_string(units % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out += point + fraction;
    return out;
}

// A field's value as kept and shown: the rule as its word, numbers plain.
std::string storedText(const PayFieldInfo& f, std::int64_t value, const std::string& point) {
    // Rule value 1 is the daily word and any other value is the weekly word, matching
    // readPayFields, which maps 1 to Daily.
    if (f.field == PayField::Rule)
        return std::string(value == 1 ? kRuleDailyWord : kRuleWeeklyWord);
    return plainNumber(value, f.decimals, point);
}

// Unreadable, and any value the switch does not name, gets the unreadable text.
std::string kindText(RowKind kind) {
    switch (kind) {
        case RowKind::Punch:
            return texts::kKindPunch;
        case RowKind::BreakAddition:
            return texts::kKindBreakAddition;
        case RowKind::BreakDeduction:
            return texts::kKindBreakDeduction;
        case RowKind::Open:
            return texts::kKindOpen;
        case RowKind::Unreadable:
            break;
    }
    return texts::kKindUnreadable;
}

// A maximum of whole hours is shown as a bare count, so 720 minutes gives "12". Otherwise the
// minutes go to hoursMinutesText as tenths, so 630 minutes is passed as 6300. NegativeTotal names
// no row.
std::string checkText(const CheckFinding& c, int maxRowMinutes) {
    const std::string row = std::to_string(c.entry);
    switch (c.kind) {
        case CheckKind::FullDayFromEqualPunches:
            return fill(texts::kCheckFullDay, row);
        case CheckKind::LongerThanMaximum:
            return fill(texts::kCheckTooLong, row,
                        maxRowMinutes % 60 == 0 ? std::to_string(maxRowMinutes / 60)
                                                : hoursMinutesText(maxRowMinutes * 10));
        case CheckKind::OutJustBeforeIn:
            return fill(texts::kCheckOutBeforeIn, row);
        case CheckKind::NegativeTotal:
            return texts::kCheckNegativeTotal;
        case CheckKind::UnreadableRow:
            break;
    }
    return fill(texts::kCheckUnreadable, row);
}

std::string trimmed(const std::string& t) {
    return QString::fromStdString(t).trimmed().toStdString();
}

std::string money(std::int64_t cents, const QLocale& locale) {
    return localMoneyText(cents, locale);
}

std::string hoursInLocale(std::int64_t hundredths, const QLocale& locale) {
    return localHoursText(hundredths, locale);
}

// An hourly rate as typed: at least two decimals, and the third and fourth
// when it has them (15.375 is not 15.38).
std::string rateText(std::int64_t units, const QLocale& locale) {
    // Trailing zeros are dropped, but never below two decimals, with the units in ten-thousandths.
    // For example, 153750 drops one zero and shows 15.375, and 150000 drops two and shows 15.00.
    int decimals = kRateDecimals;
    for (std::int64_t u = units; decimals > 2 && u % 10 == 0; u /= 10) --decimals;
    return utf8(locale.toString(static_cast<double>(units) / 10'000.0, 'f', decimals));
}

// The line that says what priced the card when a roster is kept.
std::string payTermsText(const CardTerms& used, bool rosterUnreadable, const QLocale& locale) {
    // An unreadable roster always gives its own sentence. A card with no matched employee shows
    // the note that cardTerms gave. The id pattern is used only when the employee has an id.
    if (rosterUnreadable) return texts::kPayTermsUnreadable;
    if (!used.employee) return utf8(used.note);
    const QString rule = QString::fromStdString(std::string(
        used.terms.rule == OvertimeRule::Daily ? texts::kPayTermsDaily : texts::kPayTermsWeekly));
    const QString rate = QString::fromStdString(rateText(used.terms.rate, locale));
    const QString& name = used.employee->name;
    const QString& id = used.employee->employeeId;
    if (id.isEmpty())
        return utf8(
            QString::fromStdString(std::string(texts::kPayTermsOfNoId)).arg(name, rule, rate));
    return utf8(QString::fromStdString(std::string(texts::kPayTermsOf)).arg(name, id, rule, rate));
}

}  // namespace

// The cents become a double in whole units, formatted by the locale with exactly two decimals.
std::string localMoneyText(std::int64_t cents, const QLocale& locale) {
    return utf8(locale.toCurrencyString(static_cast<double>(cents) / 100.0, QString(), 2));
}

// hoursText writes "."; each "." is replaced by the locale's point, so 850 hundredths shows as
// "8,50" in a locale that writes a comma.
std::string localHoursText(std::int64_t hundredths, const QLocale& locale) {
    QString s = QString::fromStdString(hoursText(hundredths));
    return utf8(s.replace(QLatin1Char('.'), locale.decimalPoint()));
}

// Some worked cases. "-0.25 Hours": sign skipped, point at 2, digits end at 5 on a blank, so the
// point is replaced. ".00" is converted. A lone "." is unchanged (no digit either side). "8."
// becomes "8" plus the locale point. "8.5x", "abc" and an all-blank text are unchanged.
std::string localNumberText(const std::string& text, const QLocale& locale) {
    // Blanks, a sign, digits, one point, digits; then the end or a blank.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return text;
    if (text[i] == '-') ++i;
    const auto digitsFrom = [&text](std::size_t k) {
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
        return k;
    };
    const std::size_t point = digitsFrom(i);
    if (point >= text.size() || text[point] != '.') return text;
    const std::size_t end = digitsFrom(point + 1);
    if (end == point + 1 && point == i) return text;  // a point without a digit
    if (end < text.size() && text[end] != ' ') return text;
    return text.substr(0, point) + utf8(locale.decimalPoint()) + text.substr(point + 1);
}

std::string localMinutesText(std::int64_t tenths, const QLocale& locale) {
    return localNumberText(minutesText(tenths), locale);
}

// Fields marked emptyIsNone or startsEmpty stay empty. The others take their PayTerms default
// through the field's member pointer, written with "." as the settings keep it. PayFieldTexts
// starts from these.
std::array<std::string, kPayFieldCount> defaultPayFieldTexts() {
    std::array<std::string, kPayFieldCount> out;
    const PayTerms defaults;
    for (const PayFieldInfo& f : kPayFields)
        if (!f.emptyIsNone && !f.startsEmpty)
            out[static_cast<std::size_t>(f.field)] = plainNumber(defaults.*f.term, f.decimals, ".");
    return out;
}

// The gap default is turned from minutes into hundredths of an hour: 360 minutes × 100 / 60 = 600,
// which shows as "6". The integer division drops any part below one hundredth.
std::string payFieldHint(PayField field, const QLocale& locale) {
    const PayTerms defaults;
    const std::string point = utf8(locale.decimalPoint());
    switch (field) {
        case PayField::DailyAfter:
        case PayField::DailyDoubleAfter:
            return plainNumber(defaults.*payFieldInfo(field).term, kHoursDecimals, point);
        case PayField::ConsecutiveDay:
            return std::to_string(defaults.consecutiveDay);
        case PayField::WorkdayGap:
            return plainNumber(kDefaultWorkdayGapMinutes * 100 / 60, kHoursDecimals, point);
        default:
            return {};
    }
}

// Every field is read even after one is refused, so each refused field gets its own reason. A
// refused or empty field leaves its PayTerms default in values.
PayReading readPayFields(const PayFieldTexts& texts, const QLocale& locale) {
    PayReading reading;
    PayTerms terms;
    bool rateGiven = false;
    reading.accepted = true;
    for (const PayFieldInfo& f : kPayFields) {
        const auto i = static_cast<std::size_t>(f.field);
        const PayFieldResult r = readField(texts[f.field], f.field, locale);
        reading.reasons[i] = reasonText(r.code);
        if (!reading.reasons[i].empty()) {
            reading.accepted = false;
            continue;
        }
        if (r.code == PayFieldCode::Empty) continue;  // no rate, or the default
        if (f.term) terms.*f.term = r.value;
        if (f.field == PayField::Rate) rateGiven = true;
        if (f.field == PayField::Rule)
            terms.rule = r.value == 1 ? OvertimeRule::Daily : OvertimeRule::Weekly;
        if (f.field == PayField::ConsecutiveDay) terms.consecutiveDay = static_cast<int>(r.value);
        // Hundredths of an hour are 0.6 minute: to the nearest minute.
        if (f.field == PayField::WorkdayGap)
            reading.workdayGapMinutes = static_cast<int>(divideRounded(r.value * 6, 10));
    }
    reading.values = terms;
    // values is always filled in, even without a rate, so buildSummaryView can still price the
    // card when the employee's own rate supplies one.
    if (reading.accepted && rateGiven) reading.terms = terms;
    return reading;
}

// Each field is read from its own key: a list written before a field existed
// (shorter) or by a later version (longer) keeps every field it has, and a
// field it lacks shows its default.
PayFieldTexts storedPayFields(const prefs::SettingsStore& store, const QLocale& locale) {
    // storageSlot counts from 1, so slot 1 is list index 0. A slot past the end of the stored list
    // is skipped and its field keeps its default text.
    PayFieldTexts out;
    const auto stored = store.readList(kPaySection, kPayKeyStem);
    const std::string point = utf8(locale.decimalPoint());
    for (const PayFieldInfo& f : kPayFields) {
        const auto at = static_cast<std::size_t>(f.storageSlot - 1);
        if (at >= stored.size()) continue;
        const PayFieldResult r = readPayField(stored[at], f.field, ".", "");
        if (r.code == PayFieldCode::Ok)
            out[f.field] = storedText(f, r.value, point);
        else if (r.code == PayFieldCode::Empty)
            out[f.field].clear();
        // A damaged stored value leaves the field at its default.
    }
    return out;
}

// One refused field returns false before anything is written. Slots of fields left empty hold
// empty strings in the list.
bool storePayFields(prefs::SettingsStore& store, const PayFieldTexts& texts,
                    const QLocale& locale) {
    std::vector<std::string> values(kPayFields.size());
    for (const PayFieldInfo& f : kPayFields) {
        const PayFieldResult r = readField(texts[f.field], f.field, locale);
        if (r.code != PayFieldCode::Ok && r.code != PayFieldCode::Empty) return false;
        if (r.code == PayFieldCode::Ok)
            values[static_cast<std::size_t>(f.storageSlot - 1)] = storedText(f, r.value, ".");
    }
    // An empty field at the end is its default, as a missing key is: left
    // out, terms stored before the daily rule's fields stay as they were.
    while (!values.empty() && values.back().empty()) values.pop_back();
    // An unchanged list is not written again, and that still counts as stored.
    if (store.readList(kPaySection, kPayKeyStem) == values) return true;
    store.saveList(kPaySection, kPayKeyStem, values);
    return true;
}

// The sizes are in tenths of a minute: ±10 is exactly one minute and gets the one-minute
// sentences. Any other size goes through localMinutesText, with its sign chosen by the pattern.
std::string roundingVerdictText(std::int64_t tenths, const QLocale& locale) {
    if (tenths == 0) return texts::kVerdictEven;
    const std::int64_t size = std::llabs(tenths);
    if (size == 10) return tenths > 0 ? texts::kVerdictOneMore : texts::kVerdictOneLess;
    return fill(tenths > 0 ? texts::kVerdictMore : texts::kVerdictLess,
                localMinutesText(size, locale));
}

// Three blanks separate one workday from the next, with none before the first.
std::string workdayHoursText(const std::vector<WorkdayLine>& workdays) {
    std::string out;
    for (const WorkdayLine& d : workdays) {
        if (!out.empty()) out += "   ";
        out += fill(texts::kWorkdayHours, d.day, d.hours);
    }
    return out;
}

std::array<std::string, 7> summaryColumnHeadings() {
    return {texts::kColumnRow,  texts::kColumnIn,    texts::kColumnOut,     texts::kColumnKind,
            texts::kColumnPaid, texts::kColumnExact, texts::kColumnRounding};
}

// The pay fields are read before the early returns, so payReasons reach the window even when it
// shows only a notice. The order of the notices is: editor open, summary not Ready, no rows.
SummaryView buildSummaryView(const SummaryInput& in) {
    SummaryView view;
    view.employee = in.sheet->cellText(1, 3);
    view.tabulationDate = in.sheet->cellText(0, 3);
    const PayReading pay = readPayFields(in.pay, in.locale);
    view.payReasons = pay.reasons;
    if (in.editorOpen) {
        view.notice = texts::kSummaryEditorOpen;
        return view;
    }
    SummaryOptions options;
    options.rounding = in.rounding;
    options.shownTotal = in.totalText;
    const CardSummary summary = summarizeCard(*in.sheet, options);
    if (summary.status != SummaryStatus::Ready) {
        view.notice = texts::kSummaryTotalUnreadable;
        return view;
    }
    if (summary.rows.empty()) {
        view.notice = texts::kSummaryNoRows;
        return view;
    }
    view.figures = true;
    // The gap is the field's value, or the default when that field is empty or refused. rowWorkday
    // holds one entry per summary row, so index i matches rows[i].
    const CardWorkdays workdays = groupWorkdays(summary, pay.workdayGapMinutes);
    for (std::size_t i = 0; i < summary.rows.size(); ++i) {
        const SummaryRow& r = summary.rows[i];
        SummaryLine line;
        // A workday of 0 marks an open row, which shows no day.
        if (workdays.rowWorkday[i] != 0) line.day = std::to_string(workdays.rowWorkday[i]);
        line.row = std::to_string(r.entry);
        line.in = trimmed(r.in);
        line.out = trimmed(r.out);
        line.kind = kindText(r.kind);
        // An open row has no paid, exact or rounding figure, so those cells stay empty in the
        // window, the copy and the print.
        if (r.kind != RowKind::Open) {
            line.paid = localNumberText(r.paidText, in.locale);
            line.exact = hoursMinutesText(r.exactTenths);
            line.rounding = localMinutesText(r.roundingTenths(), in.locale);
        }
        view.lines.push_back(std::move(line));
    }
    const SummaryTotals& t = summary.totals;
    view.paidTotal = localNumberText(t.paidText, in.locale);
    // Hundredths of an hour × 6 are tenths of a minute: 850 × 6 = 5100, which is 510 minutes,
    // 8:30.
    view.paidTotalHm = hoursMinutesText(t.paidHundredths * 6);
    view.exactTotalHm = hoursMinutesText(t.exactTenths);
    view.roundingTotal = localMinutesText(t.roundingTenths(), in.locale);
    view.verdict = roundingVerdictText(t.roundingTenths(), in.locale);
    view.correction = correctionText(in.corrections);
    for (const CheckFinding& c : summary.checks)
        view.checks.push_back(checkText(c, options.maxRowMinutes));
    for (const Workday& d : workdays.days)
        view.workdays.push_back(
            {std::to_string(d.number), hoursInLocale(d.paidHundredths, in.locale)});
    // The employee's own terms over the fields'; without a roster, the fields'.
    static const docs::EmployeeRoster kNoRoster;
    const CardTerms used = cardTerms(in.roster ? *in.roster : kNoRoster, view.employee, pay.values);
    view.dailyRule = used.terms.rule == OvertimeRule::Daily;
    // An employee's own rate prices the card even when the rate field is empty.
    const bool rateGiven = pay.terms || (used.employee && used.employee->rate);
    if (pay.accepted && rateGiven) {
        const PayFigures p = computeCardPay(summary, used.terms, pay.workdayGapMinutes);
        view.payShown = true;
        // The terms line appears only when the roster is unreadable or holds at least one entry.
        if (in.rosterUnreadable || (in.roster && !in.roster->empty()))
            view.payTerms = payTermsText(used, in.rosterUnreadable, in.locale);
        // The double-time lines are shown only when the figures give a nonzero amount.
        view.doubleTimeShown = p.doubleTimeHundredths != 0;
        if (view.doubleTimeShown) {
            view.doubleTimeHours = hoursInLocale(p.doubleTimeHundredths, in.locale);
            view.doubleTimePay = money(p.doubleTimeCents, in.locale);
        }
        view.regularHours = hoursInLocale(p.regularHundredths, in.locale);
        view.overtimeHours = hoursInLocale(p.overtimeHundredths, in.locale);
        view.regularPay = money(p.regularCents, in.locale);
        view.overtimePay = money(p.overtimeCents, in.locale);
        view.grossPay = money(p.grossCents, in.locale);
    }
    return view;
}

namespace {

// A tab or line break inside a cell would split it; a text a spreadsheet
// would run as a formula gets an apostrophe in front.
std::string cell(const std::string& text, bool fromCard) {
    // Card texts that start with =, +, - or @ get a leading apostrophe, so "-0.25" from a card is
    // pasted as "'-0.25". Texts made by the program pass fromCard false and are left as they are.
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (fromCard && !out.empty() &&
        (out[0] == '=' || out[0] == '+' || out[0] == '-' || out[0] == '@'))
        out.insert(0, 1, '\'');
    return out;
}

// Cells are joined with tabs and the line ends with a newline. Cleaning each cell is left to the
// callers.
void tabLine(std::string& out, std::initializer_list<std::string> cells) {
    bool first = true;
    for (const std::string& c : cells) {
        if (!first) out += '\t';
        out += c;
        first = false;
    }
    out += '\n';
}

}  // namespace

// The tabTable template in the header cleans its cells through this.
std::string tabCell(const std::string& text, bool fromCard) { return cell(text, fromCard); }

// The Day column is not copied; the workdays are listed below instead, and only under the daily
// rule. Row numbers, kinds and figures are the program's own texts and go in without the
// apostrophe.
std::string summaryTabText(const SummaryView& view) {
    std::string out;
    tabLine(out, {texts::kCopyEmployee, cell(view.employee, true)});
    tabLine(out, {texts::kCopyDate, cell(view.tabulationDate, true)});
    out += '\n';
    if (!view.figures) {
        tabLine(out, {cell(view.notice, false)});
        return out;
    }
    const auto h = summaryColumnHeadings();
    tabLine(out, {h[0], h[1], h[2], h[3], h[4], h[5], h[6]});
    for (const SummaryLine& l : view.lines)
        tabLine(out,
                {l.row, cell(l.in, true), cell(l.out, true), l.kind, l.paid, l.exact, l.rounding});
    out += '\n';
    tabLine(out, {texts::kTotalPaid, view.paidTotal});
    tabLine(out, {texts::kTotalPaidHm, view.paidTotalHm});
    tabLine(out, {texts::kTotalExact, view.exactTotalHm});
    tabLine(out, {texts::kTotalRounding, view.roundingTotal});
    tabLine(out, {view.verdict});
    if (!view.correction.empty()) tabLine(out, {cell(view.correction, true)});
    for (const std::string& c : view.checks) tabLine(out, {c});
    if (view.dailyRule && !view.workdays.empty()) {
        out += '\n';
        tabLine(out, {texts::kWorkdaysHeading});
        for (const WorkdayLine& d : view.workdays)
            tabLine(out, {fill(texts::kWorkdayLabel, d.day), d.hours});
    }
    if (view.payShown) {
        out += '\n';
        if (!view.payTerms.empty()) tabLine(out, {cell(view.payTerms, false)});
        tabLine(out, {texts::kPayRegularHours, view.regularHours});
        tabLine(out, {texts::kPayOvertimeHours, view.overtimeHours});
        if (view.doubleTimeShown) tabLine(out, {texts::kPayDoubleTimeHours, view.doubleTimeHours});
        tabLine(out, {texts::kPayRegular, view.regularPay});
        tabLine(out, {texts::kPayOvertime, view.overtimePay});
        if (view.doubleTimeShown) tabLine(out, {texts::kPayDoubleTime, view.doubleTimePay});
        tabLine(out, {texts::kPayGross, view.grossPay});
    }
    return out;
}

// A single line gets its own sentence, and more lines give the count.
std::string summaryCopiedText(const SummaryView& view) {
    if (!view.figures) return texts::kCopiedNotice;
    if (view.lines.size() == 1) return texts::kCopiedOneRow;
    return fill(texts::kCopiedRows, std::to_string(view.lines.size()));
}

// Positions are in twips. A zero or negative line height falls back to 9 × 24 = 216.
std::vector<docs::ReportPage> summaryPages(const SummaryView& view, const std::string& employee,
                                           int lineHeightTwips) {
    const int advance = lineHeightTwips > 0 ? lineHeightTwips : kSummaryPointSize * 24;
    std::vector<docs::ReportPage> pages(1);
    int y = docs::ReportTopTwips;
    const auto put = [&](const std::string& text, int x, bool bold = false) {
        pages.back().lines.push_back({text, docs::ReportLeftTwips + x, y, kSummaryPointSize, bold});
    };
    // Moving down past the page break opens a new page and starts again at the top, so put always
    // writes on the last page.
    const auto next = [&] {
        y += advance;
        if (y > docs::ReportPageBreakTwips) {
            pages.emplace_back();
            y = docs::ReportTopTwips;
        }
    };
    put(std::string(texts::kSummaryTitle) + " \u2014 " + employee, 0, true);
    next();
    next();
    if (!view.figures) {
        put(view.notice, 0);
        return pages;
    }
    // Each column's left offset, in twips, from the report's left margin; the value column of pair
    // lines up with the Paid column at 5000.
    constexpr std::array<int, 7> columns{0, 700, 1900, 3100, 5000, 6300, 7600};
    const auto h = summaryColumnHeadings();
    for (std::size_t i = 0; i < h.size(); ++i) put(h[i], columns[i], true);
    next();
    for (const SummaryLine& l : view.lines) {
        const std::array<const std::string*, 7> cells{&l.row,  &l.in,    &l.out,     &l.kind,
                                                      &l.paid, &l.exact, &l.rounding};
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!cells[i]->empty()) put(*cells[i], columns[i]);
        next();
    }
    next();
    const auto pair = [&](const std::string& label, const std::string& value) {
        put(label, 0);
        put(value, 5000);
        next();
    };
    pair(texts::kTotalPaid, view.paidTotal);
    pair(texts::kTotalPaidHm, view.paidTotalHm);
    pair(texts::kTotalExact, view.exactTotalHm);
    pair(texts::kTotalRounding, view.roundingTotal);
    put(view.verdict, 0, true);
    next();
    if (!view.correction.empty()) {
        put(view.correction, 0);
        next();
    }
    next();
    put(texts::kChecksHeading, 0, true);
    next();
    if (view.checks.empty()) {
        put(texts::kNoFindings, 0);
        next();
    }
    for (const std::string& c : view.checks) {
        put(c, 0);
        next();
    }
    if (view.dailyRule && !view.workdays.empty()) {
        next();
        put(texts::kWorkdaysHeading, 0, true);
        next();
        for (const WorkdayLine& d : view.workdays) pair(fill(texts::kWorkdayLabel, d.day), d.hours);
    }
    if (view.payShown) {
        next();
        put(texts::kPayHeading, 0, true);
        next();
        if (!view.payTerms.empty()) {
            put(view.payTerms, 0);
            next();
        }
        pair(texts::kPayRegularHours, view.regularHours);
        pair(texts::kPayOvertimeHours, view.overtimeHours);
        if (view.doubleTimeShown) pair(texts::kPayDoubleTimeHours, view.doubleTimeHours);
        pair(texts::kPayRegular, view.regularPay);
        pair(texts::kPayOvertime, view.overtimePay);
        if (view.doubleTimeShown) pair(texts::kPayDoubleTime, view.doubleTimePay);
        pair(texts::kPayGross, view.grossPay);
    }
    // Lines to sign, for the employee and the supervisor, each with its date.
    const std::string rule(40, '_');
    const std::string dateRule(16, '_');
    for (const ShownText* who : {&texts::kEmployeeSignature, &texts::kSupervisorSignature}) {
        next();
        next();
        put(rule, 0);
        put(dateRule, 5000);
        next();
        put(*who, 0);
        put(texts::kSignatureDate, 5000);
        next();
    }
    // The last next() can open a page that then gets no line; it is removed so no blank page is
    // printed.
    if (pages.back().lines.empty()) pages.pop_back();
    return pages;
}

}  // namespace hl::form
