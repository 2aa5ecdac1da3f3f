"""Prints the objectName -> role name -> what it is table for
docs/ARCHITECTURE.md from the form's headers.  name_table.py <repo>"""
import re, sys, os
repo = sys.argv[1]
HAND = {
 'startPanel.frame': 'the start panel, over the grid while a card is started',
 'startPanel.employeeBox': 'the employee (or other identification) box',
 'startPanel.dateBox': 'the tabulation date box',
 'employee.frame': 'the frame above the grid naming the card',
 'employee.name': 'the employee of the card on screen',
 'punch.clockHeading': 'the heading over the clock format in use',
 'punch.inBox': 'the IN punch box', 'punch.outBox': 'the OUT punch box',
 'editor.breakHint': 'the break editor\'s instruction',
 'total.frame': 'the total frame below the grid',
 'total.roundingCaption': 'the rounding in force, in its colour',
 'total.savedRoundingNote': 'over the rounding caption for an opened file',
 'total.hoursBox': 'the total hours',
 'saved.notice': 'over the grid while an opened file is shown',
 'saved.filePath': 'the opened file\'s path',
 'saved.list': 'the cards saved in this run',
 'options.frame': 'the options panel, right of the narrow window\'s edge',
 'options.twelveHourOption': 'the 12-hour clock option', 'options.twentyFourHourOption': 'the 24-hour clock option',
 'options.decimalOption': 'the decimal clock option',
 'options.twelveHourLabel': 'its caption, in its colour', 'options.twentyFourHourLabel': 'its caption, in its colour',
 'options.decimalLabel': 'its caption, in its colour',
 'options.clockInstructions': 'what the chosen clock format expects',
 'options.keypadHelpPicture': 'the picture opening the keypad help',
 'options.roundMinuteOption': 'rounding each row to the minute',
 'options.roundRowQuarterOption': 'rounding each row to the quarter hour',
 'options.roundTotalQuarterOption': 'rounding only the total to the quarter hour',
 'options.roundMinuteLabel': 'its caption', 'options.roundRowQuarterLabel': 'its caption',
 'options.roundTotalQuarterLabel': 'its caption',
 'options.breakAdditionBox': 'the break addition in minutes', 'options.breakDeductionBox': 'the break deduction in minutes',
 'options.breakDeductionHours': 'the deduction in hours, as a break row takes it',
 'options.keyboardHelpPicture': 'the picture opening the keyboard help',
 'gridShadow': 'the grid\'s drop shadow',
 'menus.help': '"Help" (Alt+L; Alt+H opens the Hourleaf menu)',
 'options.closeButton': '"Close Options"',
 'passwordSetWindow.passwordBox': 'the new password (masked)', 'passwordSetWindow.confirmBox': 'the password again (masked)',
 'passwordCheckWindow.passwordBox': 'the password (masked)',
 'aboutWindow.firstLogo': 'the first logo picture', 'aboutWindow.secondLogo': 'the second, taking turns with the first',
 'aboutWindow.programVersion': 'the program\'s name and version',
}
def rows_of(path, prefix, struct=None):
    s = open(os.path.join(repo, path)).read()
    if struct:
        a = s.index(f'struct {struct} {{')
        s = s[a:s.index('\n};', a)]
    out = []
    for m in re.finditer(r'(?:Control|OptionButton|ListBox|MenuItem)\s+(\w+)\{\s*"(\w+)"(?:,\s*((?:"(?:[^"\\]|\\.)*"\s*)+|texts::\w+))?\s*\};(?:[ \t]*//[ \t]*(.*))?', s):
        role, obj, cap, comment = m.groups()
        key = prefix + role
        what = HAND.get(key) or comment
        if not what and cap:
            if cap.startswith('texts::'):
                cap = {'texts::kTimePunched': 'Time Punched'}.get(cap, cap)
            else:
                cap = ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', cap))
            cap = ' '.join(cap.replace('\\u2026', '…').replace('&', '').split())
            what = f'"{cap}"'
        out.append((obj, key, what or ''))
    return out
rows = []
for struct, prefix in [('StartPanel', 'startPanel.'), ('EmployeeHeading', 'employee.'), ('PunchEntry', 'punch.'),
                       ('RowEditor', 'editor.'), ('TotalArea', 'total.'), ('SavedCards', 'saved.'),
                       ('OptionsPanel', 'options.'), ('Menus', 'menus.')]:
    rows += rows_of('src/form/panels.h', prefix, struct)
rows += rows_of('src/form/main_form.h', '')
rows += rows_of('src/form/password_windows.h', 'passwordSetWindow.', 'PasswordSetWindow')
rows += rows_of('src/form/password_windows.h', 'passwordCheckWindow.', 'PasswordCheckWindow')
rows += rows_of('src/form/about_window.h', 'aboutWindow.')
for obj, role, what in rows:
    print(f'| `{obj}` | `{role}` | {what} |')
