// The options panel: opening and closing, clock format, rounding, break boxes.
#include "form1.h"
#include "prefs/cues.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

void Form1::mnuOpt_Click() {
    if (width == kWideWidth) {
        CmdCloseOptions_Click();
        return;
    }
    if (Grid1.isCardStarted()) {
        warn(std::string(texts::kOptionsInUse1) + cr + cr + texts::kOptionsInUse2);
        return;
    }
    if (soundSwitch() != 2) m_svc.sounds.play(prefs::Cue::OptionsOpen);
    width = kWideWidth;
    height = kWideHeight;
    Center_Form();
}

void Form1::CmdCloseOptions_Click() {
    if (soundSwitch() != 2) m_svc.sounds.play(prefs::Cue::OptionsClose);
    width = kNarrowWidth;
    height = kNarrowHeight;
    Center_Form();
    Txtkeypad.visible = false;
    Txtkeyboard.visible = false;
    setFocus(&cmdstart);
    for (prefs::Setting key : prefs::kOptionsCloseWriteOrder)
        m_svc.settings.save(prefs::settingKey(key).written, setting(key));
}

void Form1::selectClockOption(OptionButton& opt) {
    for (OptionButton* o : {&Opt12H, &Opt24H, &OptDec}) o->value = o == &opt;
    if (&opt == &Opt12H) Opt12H_Click();
    if (&opt == &Opt24H) Opt24H_Click();
    if (&opt == &OptDec) OptDec_Click();
}

void Form1::clockFormatClick(OptionButton& opt, int value, Colour colour, const char* caption,
                             const std::string& instructions) {
    if (!opt.value) return;
    clockfrmat = std::to_string(value);
    const std::pair<OptionButton*, Control*> rows[] = {
        {&Opt12H, &Lbl12H}, {&Opt24H, &Lbl24H}, {&OptDec, &LblDec}};
    for (auto [o, l] : rows) {
        const Colour c = o == &opt ? colour : kSysButtonFace;
        o->back = c;
        l->back = c;
    }
    Lblkeypad.back = colour;
    LblEntryinst.text = instructions;
    LblEntryinst.back = colour;
    LblClock.text = translated(caption);
    LblClock.back = colour;
}

void Form1::Opt12H_Click() {
    clockFormatClick(Opt12H, 12, rgb(255, 255, 128), QT_TRANSLATE_NOOP("Hourleaf", "   12 Hour"),
                     std::string(texts::k12Inst1) + cr + cr + texts::k12Inst2);
}

void Form1::Opt24H_Click() {
    clockFormatClick(Opt24H, 24, rgb(128, 255, 255), QT_TRANSLATE_NOOP("Hourleaf", "   24 Hour"),
                     std::string(texts::k24Inst1) + cr + cr + texts::k24Inst2);
}

void Form1::OptDec_Click() {
    clockFormatClick(OptDec, 0, rgb(255, 128, 255), QT_TRANSLATE_NOOP("Hourleaf", "   Decimal"),
                     std::string(texts::kDecInst1) + cr + cr + texts::kDecInst2);
}

void Form1::showRoundingOption(int n) {
    struct Row {
        OptionButton* opt;
        Control* label;
        const char* value;
        Colour colour;
        ShownText caption;
    };
    const Row rows[] = {{&Optrnd1, &lblrnd1, "1", rgb(128, 128, 255), texts::kRound1},
                        {&Optrnd4, &Lblrnd4, "4", rgb(128, 255, 128), texts::kRound2},
                        {&OptrndT4, &LblrndT4, "41", rgb(255, 128, 128), texts::kRound3}};
    for (int i = 0; i < 3; ++i) {
        const Colour c = i + 1 == n ? rows[i].colour : kSysButtonFace;
        rows[i].opt->back = c;
        rows[i].label->back = c;
    }
    const Row& r = rows[n - 1];
    LblRound.back = r.colour;
    LblRound.text = r.caption;
    Totrnd = r.value;
}

void Form1::roundingClick(int n, OptionButton& opt) {
    if (cancelck == 1) {
        cancelck = 0;
        return;
    }
    if (!password.empty()) {
        openPasswordCheck(n);
        return;
    }
    for (OptionButton* o : {&Optrnd1, &Optrnd4, &OptrndT4}) o->value = o == &opt;
    showRoundingOption(n);
    previousrndopts = n;
}

void Form1::Optrnd1_Click() { roundingClick(1, Optrnd1); }
void Form1::Optrnd4_Click() { roundingClick(2, Optrnd4); }
void Form1::OptrndT4_Click() { roundingClick(3, OptrndT4); }

char Form1::txtBradd_KeyPress(char key) {
    if (key != '\r') return key;
    if (width < 9000)
        txtBradd_LostFocus();
    else
        setFocus(&CmdCloseOptions);  // the box validates as it loses the focus
    return 0;
}

char Form1::Txtbrded_KeyPress(char key) {
    if (key != '\r') return key;
    if (width < 9000)
        Txtbrded_LostFocus();
    else
        setFocus(&CmdCloseOptions);
    return 0;
}

void Form1::txtBradd_LostFocus() { validateBreakBox(true); }
void Form1::Txtbrded_LostFocus() { validateBreakBox(false); }

}  // namespace hl::form

namespace hl::form {

void Form1::setFocus(Control* c) {
    Control* was = focused;
    focused = c;
    if (was == c) return;
    if (was == &txtBradd) txtBradd_LostFocus();
    if (was == &Txtbrded) Txtbrded_LostFocus();
}

}  // namespace hl::form
