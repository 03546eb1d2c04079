// The dialog layer as the input dialogs use it, played on the headless backend as a person at
// the keyboard: typing into fields the data exchange refuses, the focus returned, numbers that
// pass through unchanged, spins, lists and combos, keys, the checks of OK, sub-dialogs and a
// button that carries a command of the main window.
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/ui/headless_toolkit.h"
#include "platform/ui/picture.h"

namespace platform::ui {
namespace {

// Control ids for the form, consecutive from 200 (kName is 200, kLength 201, up to kLabelledEdit
// at 215). The sub-dialog's template reuses kName for its own edit. The tests reach every control
// through the driver by these ids.
enum : int {
    kName = 200,
    kLength,
    kRatio,
    kCount,
    kFactor,
    kSpinBuddy,
    kSpin,
    kFreeSpin,
    kList,
    kCombo,
    kComboEdit,
    kRadioA,
    kRadioB,
    kHiddenBox,
    kSub,
    kLabelledEdit,
    kCommandButton = 0x8123,  ///< an id of the main window's commands
};

// Built once in a function-local static from an immediately invoked lambda, so every FormDialog
// shares one template. Positions and sizes are in dialog units. The order of the controls is
// behaviour: Tab walks them in this order, and a label's mnemonic moves the focus to the control
// after it (Alt+W reaches kLabelledEdit). kStyleGroup starts a group, so the two radio buttons
// form one Tab stop.
const DialogTemplate& FormTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = 901;
        d.caption = "Form";
        d.size = {300, 200};
        // kSpinBuddy is read-only, and kSpin, with kStyleBuddyInt, writes its position into it.
        // kFreeSpin gets no range in OnInitDialog, so it keeps the one it is made with, 100 down
        // to 0, as the spin test expects. kHiddenBox is hidden, so the driver cannot click it and
        // its member passes through the exchange unchanged.
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "&Name:", 0, 0, 40, 9),
            MakeControl(ControlKind::Edit, kName, "", 50, 0, 100, 12),
            MakeControl(ControlKind::Edit, kLength, "", 50, 14, 100, 12),
            MakeControl(ControlKind::Edit, kRatio, "", 50, 28, 100, 12),
            MakeControl(ControlKind::Edit, kCount, "", 50, 42, 100, 12),
            MakeControl(ControlKind::Edit, kFactor, "", 50, 56, 100, 12),
            MakeControl(ControlKind::Edit, kSpinBuddy, "", 50, 70, 30, 12, kStyleReadOnly),
            MakeControl(ControlKind::Spin, kSpin, "", 80, 70, 10, 12, kStyleBuddyInt),
            MakeControl(ControlKind::Spin, kFreeSpin, "", 95, 70, 10, 12),
            MakeControl(ControlKind::ListBox, kList, "", 160, 0, 100, 60, kStyleSorted),
            MakeControl(ControlKind::ComboBox, kCombo, "", 160, 70, 100, 60),
            MakeControl(ControlKind::ComboBox, kComboEdit, "", 160, 90, 100, 60, kStyleComboEdit),
            MakeControl(ControlKind::RadioButton, kRadioA, "&Alpha", 0, 100, 50, 10, kStyleGroup),
            MakeControl(ControlKind::RadioButton, kRadioB, "&Beta", 0, 112, 50, 10),
            MakeControl(ControlKind::CheckBox, kHiddenBox, "Hidden", 0, 124, 50, 10,
                        kStyleGroup | kStyleHidden),
            MakeControl(ControlKind::PushButton, kSub, "&Sub...", 0, 140, 50, 14),
            MakeControl(ControlKind::PushButton, kCommandButton, "&Limits...", 60, 140, 50, 14),
            MakeControl(ControlKind::Label, kIdStatic, "&Width:", 0, 160, 40, 9),
            MakeControl(ControlKind::Edit, kLabelledEdit, "", 50, 160, 40, 12),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 190, 180, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 245, 180, 50, 14),
        };
        return d;
    }();
    return t;
}

// The sub-dialog's template; its id 902 is what toolkit.DialogsShown() reports each time the
// form's Sub button opens it.
const DialogTemplate& SubTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = 902;
        d.caption = "Sub";
        d.size = {100, 50};
        d.controls = {
            MakeControl(ControlKind::Edit, kName, "", 0, 0, 100, 12),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 0, 30, 40, 14),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 50, 30, 40, 14),
        };
        return d;
    }();
    return t;
}

// Exchanges only its one edit, with no length limit, so the form's eight-character limit on the
// name does not apply inside it.
class SubDialog : public Dialog {
  public:
    SubDialog() : Dialog(SubTemplate()) {}
    void DoDataExchange(DataExchange& dx) override { dx.Text(kName, text); }
    std::string text;
};

/// The members of a form, with the data exchange of each kind the input dialogs use.
class FormDialog : public Dialog {
  public:
    // Handlers are registered here, before DoModal, so they are in place for the whole run. The
    // counters let tests see which notifications arrived. Each spin handler records (position,
    // step) before deciding, so a refused step is still recorded.
    FormDialog() : Dialog(FormTemplate()) {
        OnNotify(Notification::KillFocus, kLength, [this] { ++lengthLeft; });
        OnNotify(Notification::Change, kName, [this] { ++nameChanges; });
        OnNotify(Notification::SelChange, kList, [this] { ++listPicks; });
        OnNotify(Notification::DblClick, kList, [this] { ++listDoubleClicks; });
        // Returning false refuses the step and the spin keeps its position; only a step landing on
        // refusedPosition is refused.
        OnSpin(kSpin, [this](int pos, int delta) {
            steps.emplace_back(pos, delta);
            return pos + delta != refusedPosition;
        });
        OnSpin(kFreeSpin, [this](int pos, int delta) {
            steps.emplace_back(pos, delta);
            return true;
        });
        // Sub runs SubDialog with the member name copied in. Per the sub-dialog test, the name is
        // copied back only when the sub-dialog ends with OK. What goes in is the member, not the
        // text typed in the form's field. UpdateData(false) then rewrites the form's fields from
        // the members, so the name field shows "deck" after an OK and the member's text after a
        // Cancel.
        m_commands.On(kSub, [this] {
            SubDialog sub;
            RunSubDialog(
                sub, [this](SubDialog& s) { s.text = name; },
                [this](SubDialog& s) { name = s.text; });
            UpdateData(false);
        });
    }
    bool OnInitDialog() override {
        // The lists are filled before the exchange selects their members' items.
        for (const char* item : {"pear", "Apple", "fig", "apple"}) AddString(kList, item);
        SetTabStops(kList, {20, 40});
        // This combo is not sorted, so index 1 is "Caltrans", the item that agency = 1 selects.
        for (const char* item : {"None", "Caltrans", "MN"}) AddString(kCombo, item);
        // The edit combo's member "Box" matches no item exactly; the exchange shows the first item
        // that begins with it, "Box beam".
        for (const char* item : {"Bulb-tee", "Box beam"}) AddString(kComboEdit, item);
        // The base runs the exchange, which writes the members into the fields and selects list
        // items; that is why the lists are filled first.
        Dialog::OnInitDialog();
        // Range 1..5 with position 2. The buddy text is set by hand to match, and each accepted
        // step rewrites it afterwards.
        SetSpinRange(kSpin, 1, 5);
        SetSpinPos(kSpin, 2);
        SetDlgItemText(kSpinBuddy, "2");
        return true;
    }
    // The exchange runs in this order both ways, and taking in stops at the first field it
    // refuses, so the fields above that one are already taken. Each Field's label and unit appear
    // in its refusal, e.g. "Length: ... between -1000 and 1000 ft.". An int member asks for a
    // whole number and a double or float for a number. The plain-number wording mentions a leading
    // minus only where the range reaches below 0.
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(kName, name, 8);
        dx.Field(kLength, length, {"Length", Between(-1000, 1000), "ft", nullptr});
        dx.Field(kRatio, ratio, {"Ratio", Between(0.01, 1000), "", nullptr});
        dx.Field(kCount, count, {"Count", Between(1, 10), "", nullptr});
        dx.Field(kFactor, factor, {"Factor", Between(0, 100), "", nullptr});
        dx.Check(kHiddenBox, hidden);
        // agency is the combo's selected index; section is the edit combo's text, whether typed or
        // chosen.
        dx.ComboIndex(kCombo, agency);
        dx.ComboText(kComboEdit, section);
    }
    // First takes every field in; a refusal there returns with the dialog open and the focus on
    // that field. Only then do the checks run, so the members already hold the entries when a
    // check refuses.
    void OnOK() override {
        if (!UpdateData(true)) return;
        // Each check refuses when its lambda returns true. It carries its message, its buttons and
        // icon, and the control that gets the focus. PassChecks stops at the first that fails: an
        // error with only OK always stops, while a YesNo question stops on No and goes on on Yes.
        const OkCheck checks[] = {
            {[this] { return length > 500; }, "Too long.", MsgButtons::Ok, MsgIcon::Error, kLength},
            {[this] { return ratio < 0.35; }, "Small ratio. Proceed anyway?", MsgButtons::YesNo,
             MsgIcon::None, kRatio},
        };
        if (!PassChecks(checks)) return;
        EndDialog(kIdOk);
    }

    // Starting values of the members. Tests compare against them to tell whether a run took
    // anything in, e.g. the name stays "girder" after Escape.
    std::string name = "girder";
    double length = 0.1 + 0.2;  // 0.30000000000000004: more digits than a field shows
    double ratio = 1.0;
    int count = 3;
    // Shown as "0.333333" at six digits; left untouched, the field gives back this exact float.
    float factor = 1.0f / 3.0f;
    // Set to 1 and never shown, so after OK it must still be 1.
    int hidden = 1;
    int agency = 1;
    std::string section = "Box";
    int lengthLeft = 0;
    int nameChanges = 0;
    int listPicks = 0;
    int listDoubleClicks = 0;
    // -99 lies outside kSpin's range 1..5, so no step is refused until a test sets another value.
    int refusedPosition = -99;
    // (position before, step) for each arrow press on either spin, in order.
    std::vector<std::pair<int, int>> steps;
};

// Members are built in declaration order: the host, the toolkit over it, the two guards, then
// form. form is therefore built after the guards and destroyed before them. Tests queue driver
// scripts on the toolkit and read message boxes from the host.
class DialogTest : public ::testing::Test {
  protected:
    DialogTest() : hostGuard(host), toolkitGuard(toolkit) {}
    // The script is queued before DoModal because the modal run plays it. The run's result is the
    // dialog's end code, kIdOk or kIdCancel.
    int Run(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        return form.DoModal();
    }
    // Only the texts, in the order shown; icons and buttons are read from host.Messages()
    // directly.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : host.Messages()) texts.push_back(m.text);
        return texts;
    }
    HeadlessHost host;
    HeadlessToolkit toolkit{host};
    ScopedHost hostGuard;
    ScopedToolkit toolkitGuard;
    FormDialog form;
};

// FormatDouble gives 15 significant digits and FormatFloat six, so 0.1 + 0.2 shows as "0.3" and
// 1/3 as fifteen threes. Values below 1e-4 are written in fixed notation, while large ones keep an
// exponent.
TEST_F(DialogTest, NumbersAreShownWithFifteenOrSixDigitsWhateverTheValue) {
    const std::pair<double, const char*> doubles[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {100.0, "100"},
        {-0.0254, "-0.0254"},
        {1e20, "1e+20"},
        {123456789012345678.0, "1.23456789012346e+17"},
        // A value below 1e-4 in fixed notation, which a field reads back: no exponent.
        {1e-5, "0.00001"},
        {-2.5e-7, "-0.00000025"},
        {0.0001, "0.0001"},
        {1.0 / 3.0 * 1e-6, "0.000000333333333333333"},
    };
    for (auto [value, text] : doubles) {
        EXPECT_EQ(FormatDouble(value), text) << value;
        // Only values below 1e15 are parsed back. The larger ones come out with an exponent, which
        // ParseNumber refuses, as "1e3" shows in the parsing test.
        if (std::abs(value) < 1e15) {
            EXPECT_TRUE(ParseNumber(text)) << text;
        }
    }
    // Six digits for a float: 1/3 gives "0.333333", 1234567 rounds to "1.23457e+06", and 2.5e-6 is
    // written fixed as "0.0000025".
    EXPECT_EQ(FormatFloat(1.0f / 3.0f), "0.333333");
    EXPECT_EQ(FormatFloat(0.75f), "0.75");
    EXPECT_EQ(FormatFloat(1234567.0f), "1.23457e+06");
    EXPECT_EQ(FormatFloat(2.5e-6f), "0.0000025");
}

// FormatDoubleToFit chooses its digits from the field's width in dialog units, capped by the
// digits asked for. Traced: 0.150 kcf in kg/m3 is "2402.80992373008" at 15 digits in 200 units but
// "2402.81" in 44, and a six-digit request gives "2402.81" at any width. Whole digits are never
// cut: 123456789.125 becomes "123456789" even at six. 999999.96 rounds to "1000000" rather than
// "1e+06".
TEST_F(DialogTest, ANarrowFieldShowsFewerDigitsButNeverCutsTheWholeNumber) {
    struct Case {
        double value;
        int widthDlu;
        const char* text;
        int digits = 15;  ///< at most, as the field asks
    };
    const Case cases[] = {
        // A converted value asks for six digits, whatever the width; never fewer than its whole
        // ones, nor an exponent where rounding carries into one more.
        {0.150 * 16018.732824867224, 200, "2402.81", 6},
        {0.15, 200, "0.15", 6},
        {0.0002 / 0.3048, 200, "0.000656168", 6},
        {123456789.125, 200, "123456789", 6},
        {999999.96, 200, "1000000", 6},
        {6.0 * 6.8948, 34, "41.369", 6},
        {0.150 * 16018.732824867224, 44, "2402.81"},  // 0.150 kcf in kg/m3
        {0.150 * 16018.732824867224, 200, "2402.80992373008"},
        {6.0 * 6.8948, 34, "41.369"},         // 6 ksi in MPa
        {0.0002 / 0.3048, 34, "0.00065617"},  // never fewer than five digits
        {-1.0 / 3.0, 34, "-0.33333"},
        {100.0, 20, "100"},
        {123456789.125, 34, "123456789"},  // the whole digits stay, no exponent
        {1e20, 30, "1e+20"},               // an exponent already: as it stands
        {999999.96, 34, "1000000"},        // rounded up a digit more, never written "1e+06"
        // A torsional constant of 1 in4 in m4 in the digits of its neighbours, never
        // "4.162314256e-07", and fewer where the field is narrow.
        {1.0 * 0.0254 * 0.0254 * 0.0254 * 0.0254, 82, "0.000000416231", 6},
        {1.0 * 0.0254 * 0.0254 * 0.0254 * 0.0254, 60, "0.00000041623", 6},
    };
    // The failure message names value, width and digits, so it shows which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(FormatDoubleToFit(c.value, c.widthDlu, c.digits), c.text)
            << c.value << " in " << c.widthDlu << " to " << c.digits << " digits";
}

// The edit is 44 units wide, so the density 2402.80992373008 shows as "2402.81". OK with the text
// untouched must return the exact double, compared bit for bit, while typed text is taken as
// typed.
TEST_F(DialogTest, ANumberCutToItsFieldComesBackToTheLastBitAndTakesWhatIsTyped) {
    static const DialogTemplate narrow = [] {
        DialogTemplate d;
        d.id = 902;
        d.caption = "Narrow";
        d.size = {100, 40};
        d.controls = {MakeControl(ControlKind::Edit, kLength, "", 4, 4, 44, 12),
                      MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 4, 20, 40, 14)};
        return d;
    }();
    // A local class may refer to a static local of the enclosing function but not to an automatic
    // one, which is why narrow is static.
    struct NarrowDialog : Dialog {
        NarrowDialog() : Dialog(narrow) {}
        double density = 0.150 * 16018.732824867224;
        void DoDataExchange(DataExchange& dx) override {
            dx.Field(kLength, density, {"Density", Between(0, 10000), "kg/m3", nullptr});
        }
    } dialog;
    const double before = dialog.density;
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Text(kLength), "2402.81");
        d.Ok();
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    // The bit patterns are compared, so a change in the last bit, or even -0 against 0, would
    // fail.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(dialog.density), std::bit_cast<std::uint64_t>(before));
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(kLength, "2400.5");
        d.Ok();
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.density, 2400.5);
}

// ParseNumber takes optional spaces around the number, one sign, and digits with at most one
// point, where either side of the point may be empty but not both. It refuses exponents, hex,
// "inf", "nan", a comma, trailing units and doubled signs. "1e308" is a finite value but is
// refused for its exponent.
TEST_F(DialogTest, OnlyPlainDecimalNumbersAreNumbers) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" 12.5 ", 12.5},
        {"-.5", -0.5},
        {"+2", 2.0},
        {"1e3", std::nullopt},
        {"7.", 7.0},
        {"2.5E-2", std::nullopt},
        {"1e308", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"12ft", std::nullopt},
        {"1e", std::nullopt},
        {"--1", std::nullopt},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(ParseNumber(text), expected) << '"' << text << '"';
    // A zero typed with a minus is 0, without the sign that prints as "-0.00".
    const std::string underflow = "-0." + std::string(400, '0') + "1";  // too small to tell from 0
    for (const std::string& zero :
         {std::string("-0"), std::string("-0.000"), std::string("-.0"), underflow}) {
        const std::optional<double> v = ParseNumber(zero);
        ASSERT_TRUE(v) << zero;
        EXPECT_FALSE(std::signbit(*v)) << zero;
    }
    // ParseInteger takes spaces and a sign but no point or exponent. 2147483648 is one past the
    // largest 32-bit int and is refused.
    const std::pair<const char*, std::optional<int>> integers[] = {
        {" 42 ", 42},          {"-7", -7},         {"+3", 3},
        {"3.0", std::nullopt}, {"", std::nullopt}, {"2147483648", std::nullopt},
        {"1e2", std::nullopt},
    };
    for (auto [text, expected] : integers)
        EXPECT_EQ(ParseInteger(text), expected) << '"' << text << '"';
}

// Each case types "beam" into the name first, so the final check can show that a field before the
// refused one was taken in. Ok returns true because the button was pressed, while the dialog stays
// open. The factor case is a long run of digits that parses as a double past the largest float
// (about 3.4e38), so it gets the range message, not the plain-number one.
TEST_F(DialogTest, EveryRefusalKeepsTheDialogOpenWithTheFocusOnItsField) {
    struct Case {
        const char* what;
        int field;
        const char* typed;
        std::string message;
    };
    const std::string plainLength =
        "Length: enter a plain number (digits with at most one point, and a leading minus for a "
        "value below 0) between -1000 and 1000 ft.";
    const std::string count = "Count: enter a whole number between 1 and 10.";
    const std::string factor = "Factor: enter a number between 0 and 100.";
    const Case cases[] = {
        {"a length that is no number", kLength, "ten", plainLength},
        {"an empty length", kLength, "", plainLength},
        {"a count that is no integer", kCount, "2.5", count},
        {"a count out of its range", kCount, "11", count},
        {"a ratio out of its range", kRatio, "0.001",
         "Ratio: enter a number between 0.01 and 1000."},
        {"a factor that is no number", kFactor, "1/3",
         "Factor: enter a plain number (digits with at most one point) between 0 and 100."},
        {"a factor beyond single precision", kFactor, "1000000000000000000000000000000000000000",
         factor},
    };
    for (const Case& c : cases) {
        // Messages are cleared for each case, so each run's list holds only its own refusal.
        host.ClearMessages();
        const double lengthBefore = form.length;
        const int result = Run([&](DialogDriver& d) {
            d.Type(kName, "beam");
            d.Type(c.field, c.typed);
            EXPECT_TRUE(d.Ok());
            EXPECT_FALSE(d.Ended()) << c.what;
            EXPECT_EQ(d.FocusId(), c.field) << c.what;
            EXPECT_EQ(d.Text(c.field), c.typed) << c.what << ": the entry stays as typed";
            d.Cancel();
        });
        EXPECT_EQ(result, kIdCancel) << c.what;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.what;
        ASSERT_FALSE(host.Messages().empty());
        EXPECT_EQ(host.Messages()[0].icon, MsgIcon::Warning) << c.what;
        // Where the length is not typed, its field still shows "0.3" and its untouched value comes
        // back exactly; where it is refused, it is not taken. Either way the member is unchanged.
        EXPECT_EQ(form.length, lengthBefore) << c.what;
    }
    // The fields before the refused one were taken in, as the exchange goes in order.
    EXPECT_EQ(form.name, "beam");
}

// LimitText reports the limit set by the exchange's Text(kName, name, 8). Typing stops at eight
// characters, so "Prestressed girder" becomes "Prestres". Text set by the program is not cut, but
// OK's exchange refuses it and leaves the focus on the name, and the member keeps "girder".
TEST_F(DialogTest, AFieldTakesNoMoreCharactersThanItsLimit) {
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.LimitText(kName), 8);
        EXPECT_TRUE(d.Type(kName, "Prestressed girder"));
        EXPECT_EQ(d.Text(kName), "Prestres") << "typing stops at the limit";
        // Text the program puts there is not cut, but OK refuses it.
        form.SetDlgItemText(kName, "Prestressed girder");
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), kName);
        d.Cancel();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"Enter no more than 8 characters."});
    EXPECT_EQ(form.name, "girder");
}

// The length 0.30000000000000004 shows as "0.3" and the factor as "0.333333". Left alone, both
// come back bit for bit, while the typed ratio is taken.
TEST_F(DialogTest, NumbersLeftAloneComeBackToTheLastBit) {
    const double length = form.length;
    const float factor = form.factor;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Text(kLength), "0.3");
        EXPECT_EQ(d.Text(kFactor), "0.333333");
        d.Type(kRatio, "2");
        d.Ok();
    });
    EXPECT_EQ(std::bit_cast<std::uint64_t>(form.length), std::bit_cast<std::uint64_t>(length));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(form.factor), std::bit_cast<std::uint32_t>(factor));
    EXPECT_EQ(form.ratio, 2.0);
    // Typed over, even with the text it showed, a field takes what it shows.
    Run([](DialogDriver& d) {
        d.Type(kLength, "0.30");
        d.Ok();
    });
    EXPECT_EQ(form.length, 0.3);
}

TEST_F(DialogTest, HiddenControlsPassTheirValuesThroughUntouched) {
    Run([](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(kHiddenBox));
        EXPECT_FALSE(d.Click(kHiddenBox)) << "nobody can click a hidden control";
        d.Ok();
    });
    EXPECT_EQ(form.hidden, 1);
}

// refusedPosition 4 makes the handler refuse the step onto 4. Traced from 2: up moves to 3 (told
// 2,1), and the next up is refused (told 3,1). Two downs move to 2 and then 1. A third down is
// told (1,-1) and the handler returns true, yet the spin stays at 1, the lower end of its range.
TEST_F(DialogTest, ASpinStepsOnlyWhereItsHandlerAndItsRangeLetIt) {
    form.refusedPosition = 4;
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.SpinRange(kSpin), (std::pair{1, 5}));
        EXPECT_TRUE(d.Spin(kSpin, true));
        EXPECT_EQ(d.SpinPos(kSpin), 3);
        EXPECT_EQ(d.Text(kSpinBuddy), "3") << "the buddy shows the position";
        d.Spin(kSpin, true);  // to 4: the handler refuses
        EXPECT_EQ(d.SpinPos(kSpin), 3);
        d.Spin(kSpin, false);
        d.Spin(kSpin, false);
        d.Spin(kSpin, false);  // below 1: told, but the spin stays
        EXPECT_EQ(d.SpinPos(kSpin), 1);
        EXPECT_EQ(d.Text(kSpinBuddy), "1");
        // A spin with the range it is made with runs from 100 at its lower arrow to 0 at its
        // upper one: the upper arrow steps by -1, and from 0 it stays.
        EXPECT_EQ(d.SpinRange(kFreeSpin), (std::pair{100, 0}));
        // kFreeSpin starts at 0. Its upper arrow is told (0,-1) and stays; its lower arrow is told
        // (0,1) and moves to 1.
        d.Spin(kFreeSpin, true);
        EXPECT_EQ(d.SpinPos(kFreeSpin), 0);
        d.Spin(kFreeSpin, false);
        EXPECT_EQ(d.SpinPos(kFreeSpin), 1);
        d.Cancel();
    });
    const std::vector<std::pair<int, int>> told = {{2, 1},  {3, 1},  {3, -1}, {2, -1},
                                                   {1, -1}, {0, -1}, {0, 1}};
    EXPECT_EQ(form.steps, told) << "(position, step) as the handlers were told";
}

// ---- Count boxes
// ---------------------------------------------------------------------------------

enum : int { kRowsBox = 300, kRowsSpin, kPlainBox, kPlainSpin, kFlag, kApply };

/// A count of rows, declared as a design declares one.
constexpr DeclaredField kRowsField{"No. rows", {}, Between(0, 20), true};

// Each number box is followed by its spin, with its label before it. kRowsBox is named as a count
// box in the dialog's constructor; kPlainBox is not.
const DialogTemplate& RowsTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = 903;
        d.caption = "Rows";
        d.size = {200, 80};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "No. Rows:", 4, 6, 40, 9),
            MakeControl(ControlKind::Edit, kRowsBox, "", 46, 4, 24, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, kRowsSpin, "", 70, 4, 10, 12),
            MakeControl(ControlKind::Label, kIdStatic, "No. Cols:", 4, 22, 40, 9),
            MakeControl(ControlKind::Edit, kPlainBox, "", 46, 20, 24, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, kPlainSpin, "", 70, 20, 10, 12),
            MakeControl(ControlKind::CheckBox, kFlag, "Flag", 4, 38, 40, 10),
            MakeControl(ControlKind::PushButton, kApply, "Apply", 4, 60, 40, 14),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 90, 60, 40, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 140, 60, 40, 14),
        };
        return d;
    }();
    return t;
}

/// Rows the arrows bring into use one at a time and a count typed all at once (up to 10 of the
/// 20 declared), and columns whose box the dialog's own exchange checks.
class RowsDialog : public Dialog {
  public:
    RowsDialog() : Dialog(RowsTemplate()) {
        // Records first, then refuses only a step onto refusedRows. A step outside 0..10 is
        // accepted but leaves rows alone. Otherwise rows takes the new count and UpdateData(false)
        // writes it to the readout box.
        OnSpin(kRowsSpin, [this](int pos, int delta) {
            steps.emplace_back(pos, delta);
            if (pos + delta == refusedRows) return false;
            if (pos + delta < 0 || pos + delta > 10) return true;
            rows = pos + delta;
            UpdateData(false);
            return true;
        });
        // columns follows only steps that land in 1..9, the spin's range. UpdateData(false)
        // rewrites the box from columns either way.
        OnSpin(kPlainSpin, [this](int pos, int delta) {
            if (pos + delta >= 1 && pos + delta <= 9) columns = pos + delta;
            UpdateData(false);
            return true;
        });
        // Names kRowsSpin's box as a count box with kRowsField's label, so a typed count reaches
        // the spin handler as one step. A refusal reads "No. rows: enter a whole number between 0
        // and 10.", giving the spin's range, not the declared 0..20.
        NameCountBox(kRowsSpin, kRowsField);
        m_commands.On(kApply, [this] { ++applied; });
    }
    // The base exchange writes rows and columns into the boxes first; the spins then get their
    // ranges and the members as positions. A rows value beyond 10, as one test sets, is still
    // shown in the box.
    bool OnInitDialog() override {
        Dialog::OnInitDialog();
        SetSpinRange(kRowsSpin, 0, 10);
        SetSpinPos(kRowsSpin, rows);
        SetSpinRange(kPlainSpin, 1, 9);
        SetSpinPos(kPlainSpin, columns);
        return true;
    }
    void DoDataExchange(DataExchange& dx) override {
        // The rows are the spin's; the columns the exchange takes and checks.
        dx.Readout(kRowsBox, rows);
        dx.Field(kPlainBox, columns, {"No. columns", Between(1, 99), "", nullptr});
    }
    int rows = 1;
    int columns = 2;
    // -1 is outside 0..10, so by default no count is refused.
    int refusedRows = -1;
    int applied = 0;
    std::vector<std::pair<int, int>> steps;
};

// Adds a RowsDialog next to the form; RunRows queues the script and runs that dialog instead.
class CountBoxTest : public DialogTest {
  protected:
    int RunRows(std::function<void(DialogDriver&)> script) {
        toolkit.QueueDialog(std::move(script));
        return rows.DoModal();
    }
    RowsDialog rows;
};

// Typing takes nothing. Tab takes 9, and the handler is told one step (1, 8), not eight. Return
// takes 4 as (9, -5) and keeps the dialog open. An arrow or the Down key first takes the typed
// count and then steps from it. A click elsewhere takes a count without a message. Once the typed
// count is taken, the next Return presses OK.
TEST_F(CountBoxTest, ACountTypedIsTakenInOneStepByTabOrReturnInTheBoxAnArrowOrOk) {
    RunRows([&](DialogDriver& d) {
        EXPECT_EQ(d.FocusId(), kRowsBox);
        d.Type(kRowsBox, "9");
        EXPECT_EQ(rows.rows, 1) << "nothing taken while the box is typed into";
        EXPECT_TRUE(d.PressKey(kKeyTab));
        EXPECT_EQ(d.FocusId(), kPlainBox);
        EXPECT_EQ(rows.rows, 9);
        EXPECT_EQ(d.SpinPos(kRowsSpin), 9);
        EXPECT_EQ(rows.steps, (std::vector<std::pair<int, int>>{{1, 8}}))
            << "the dialog hears of the whole change at once";
        // Return in the box takes the count typed and stays.
        rows.steps.clear();
        d.Type(kRowsBox, "4");
        EXPECT_TRUE(d.PressKey(kKeyReturn));
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), kRowsBox);
        EXPECT_EQ(rows.rows, 4);
        EXPECT_EQ(rows.steps, (std::vector<std::pair<int, int>>{{9, -5}}));
        // The arrows step from the count typed: 7, then up to 8.
        rows.steps.clear();
        d.Type(kRowsBox, "7");
        d.Spin(kRowsSpin, true);
        EXPECT_EQ(d.Text(kRowsBox), "8");
        EXPECT_EQ(rows.steps.back(), (std::pair{7, 1}));
        // The Down key in the box is its lower arrow.
        d.Type(kRowsBox, "3");
        EXPECT_TRUE(d.PressKey(kKeyDown));
        EXPECT_EQ(rows.rows, 2);
        // A click elsewhere takes a count quietly; Shift+Tab goes back.
        d.Type(kRowsBox, "5");
        d.Click(kFlag);
        EXPECT_EQ(rows.rows, 5);
        d.Focus(kPlainBox);
        EXPECT_TRUE(d.PressKey(kKeyTab, kModShift));
        EXPECT_EQ(d.FocusId(), kRowsBox);
        // With the count taken, the next Return in the box presses OK.
        d.Type(kRowsBox, "0");
        d.PressKey(kKeyReturn);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(rows.rows, 0);
        d.PressKey(kKeyReturn);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(rows.rows, 0);
    EXPECT_TRUE(Messages().empty());
}

// The typed 11 is refused each time something would take it: Tab, the Apply button, the arrow and
// OK, four messages in all. A click on the check box says nothing. Apply's handler never runs, and
// no step is told. Escape cancels with no new message, and rows stays 1.
TEST_F(CountBoxTest, ACountOutsideTheRangeIsRefusedWithItsNameAndRangeButNeverHoldsUpCancel) {
    const std::string refusal = "No. rows: enter a whole number between 0 and 10.";
    EXPECT_EQ(RunRows([&](DialogDriver& d) {
                  // Tab: told, the focus stays, the text as typed.
                  d.Type(kRowsBox, "11");
                  d.PressKey(kKeyTab);
                  EXPECT_EQ(Messages(), (std::vector<std::string>{refusal}));
                  EXPECT_EQ(d.FocusId(), kRowsBox);
                  EXPECT_EQ(d.Text(kRowsBox), "11");
                  // The focus going elsewhere says nothing; a button, an arrow and OK tell it.
                  d.Click(kFlag);
                  EXPECT_EQ(Messages().size(), 1u);
                  d.Click(kApply);
                  EXPECT_EQ(rows.applied, 0) << "the button does not act";
                  d.Spin(kRowsSpin, false);
                  // An empty box is refused with the same message as 11.
                  d.Type(kRowsBox, "");
                  d.Ok();
                  EXPECT_FALSE(d.Ended());
                  EXPECT_EQ(d.FocusId(), kRowsBox);
                  EXPECT_EQ(Messages(), (std::vector<std::string>(4, refusal)));
                  // Escape in the box: the focus leaves it only as the window goes, when the
                  // dialog takes nothing more.
                  d.Type(kRowsBox, "5");
                  d.PressKey(kKeyEscape);
              }),
              kIdCancel);
    EXPECT_EQ(Messages().size(), 4u) << "Cancel is never held up";
    EXPECT_EQ(rows.rows, 1);
    EXPECT_TRUE(rows.steps.empty());
}

// kPlainBox is not named. Tab with 5 typed gives columns 5 and the spin position 5. 50 is beyond
// the arrows, so it passes silently and is left to the exchange, which refuses 100 on OK against
// its own range 1..99 and then takes 50.
TEST_F(CountBoxTest, ABoxNotNamedTakesWhatItsSpinReachesAndLeavesTheRestToTheExchange) {
    RunRows([&](DialogDriver& d) {
        d.Type(kPlainBox, "5");
        d.PressKey(kKeyTab);
        EXPECT_EQ(rows.columns, 5);
        EXPECT_EQ(d.SpinPos(kPlainSpin), 5);
        // 50 is beyond the arrows but within what the exchange takes.
        d.Type(kPlainBox, "50");
        d.PressKey(kKeyTab);
        EXPECT_TRUE(Messages().empty());
        d.Type(kPlainBox, "100");
        d.Ok();
        EXPECT_EQ(
            Messages(),
            (std::vector<std::string>{"No. columns: enter a whole number between 1 and 99."}));
        d.Type(kPlainBox, "50");
        d.Ok();
    });
    EXPECT_EQ(rows.columns, 50);
}

// 14 lies beyond the spin's 10. It is shown, and Tab without typing keeps it. A typed 6 is told as
// one step (14, -8). The second run confirms that OK with nothing typed leaves 14 and tells no
// step.
TEST_F(CountBoxTest, ACountBeyondTheArrowsIsKeptUntilACountTypedReplacesItInOneStep) {
    // Rows a file held beyond what the arrows reach.
    rows.rows = 14;
    RunRows([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kRowsBox), "14");
        d.PressKey(kKeyTab);
        EXPECT_EQ(rows.rows, 14) << "shown and kept";
        d.Type(kRowsBox, "6");
        d.PressKey(kKeyTab);
        EXPECT_EQ(rows.rows, 6);
        EXPECT_EQ(rows.steps, (std::vector<std::pair<int, int>>{{14, -8}}));
        d.Cancel();
    });
    rows.rows = 14;
    rows.steps.clear();
    EXPECT_EQ(RunRows([](DialogDriver& d) { d.Ok(); }), kIdOk);
    EXPECT_EQ(rows.rows, 14) << "OK with nothing typed";
    EXPECT_TRUE(rows.steps.empty());
}

// The handler refuses 5, so OK stays open with the focus and the text in the box, the spin at 1
// and rows at 1. After refusedRows is cleared, the same OK takes 5 and ends. In the second run the
// click on the flag meets the refusal first, and OK, trying the count again, stays open.
TEST_F(CountBoxTest, ACountTheDialogRefusesLeavesTheCountWhereItWas) {
    rows.refusedRows = 5;
    RunRows([&](DialogDriver& d) {
        d.Type(kRowsBox, "5");
        d.Ok();
        EXPECT_FALSE(d.Ended()) << "OK waits for the count typed";
        EXPECT_EQ(d.FocusId(), kRowsBox);
        EXPECT_EQ(d.Text(kRowsBox), "5");
        EXPECT_EQ(d.SpinPos(kRowsSpin), 1);
        EXPECT_EQ(rows.rows, 1) << "nothing of the change taken";
        rows.refusedRows = -1;
        d.Ok();
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(rows.rows, 5);
    // A count refused as the focus leaves is tried again by OK, which then stops.
    rows.refusedRows = 5;
    rows.rows = 1;
    RunRows([&](DialogDriver& d) {
        d.Type(kRowsBox, "5");
        d.Click(kFlag);
        d.Ok();
        EXPECT_FALSE(d.Ended());
        d.Cancel();
    });
}

// Choose and DoubleClick each change the selection, so there are two picks and one double click.
// Choose fails for an item the combo does not have. Typing in the edit combo leaves no item
// selected (-1). After OK, agency is 2, the index of "MN", and section is the typed text.
TEST_F(DialogTest, ListsAndCombosKeepTheirOrderAndTellTheirSelection) {
    Run([&](DialogDriver& d) {
        const std::vector<std::string> sorted = {"Apple", "apple", "fig", "pear"};
        EXPECT_EQ(d.Items(kList), sorted) << "a sorted list ignores case, equal items in turn";
        EXPECT_EQ(d.TabStops(kList), (std::vector<int>{20, 40}));
        EXPECT_EQ(d.Items(kCombo), (std::vector<std::string>{"None", "Caltrans", "MN"}));
        EXPECT_EQ(d.Selection(kCombo), 1) << "the exchange selected the member's item";
        EXPECT_EQ(d.Text(kComboEdit), "Box beam") << "the first item that begins with it";
        EXPECT_TRUE(d.Choose(kList, "fig"));
        EXPECT_TRUE(d.DoubleClick(kList, 3));
        EXPECT_EQ(form.listPicks, 2);
        EXPECT_EQ(form.listDoubleClicks, 1);
        EXPECT_FALSE(d.Choose(kCombo, "Texas"));
        EXPECT_TRUE(d.Choose(kCombo, "MN"));
        EXPECT_TRUE(d.Type(kComboEdit, "Voided slab"));
        EXPECT_EQ(d.Selection(kComboEdit), -1);
        d.Ok();
    });
    EXPECT_EQ(form.agency, 2);
    EXPECT_EQ(form.section, "Voided slab");
}

// The label before kName cannot take the focus, so the first focus is kName. Type moves the focus
// to its field, so typing into kRatio makes kLength lose it. Ok then moves the focus to the
// button, a second kill-focus for kLength. Each Type tells one change, even for a single
// character.
TEST_F(DialogTest, FocusMovesTellTheFieldLeftAndTypingTellsTheChange) {
    Run([&](DialogDriver& d) {
        EXPECT_EQ(d.FocusId(), kName) << "the first control that takes the focus";
        d.Type(kName, "b");
        EXPECT_EQ(form.nameChanges, 1);
        d.Type(kLength, "12");
        EXPECT_EQ(form.lengthLeft, 0);
        d.Type(kRatio, "2");
        EXPECT_EQ(form.lengthLeft, 1);
        d.Focus(kLength);
        d.Ok();  // the OK button takes the focus first
        EXPECT_EQ(form.lengthLeft, 2);
    });
}

// Escape cancels without taking the typed name, so the member stays "girder".
TEST_F(DialogTest, KeysWorkAsOnAnyDialog) {
    // Escape cancels.
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.Type(kName, "changed");
                  EXPECT_TRUE(d.PressKey(kKeyEscape));
              }),
              kIdCancel);
    EXPECT_EQ(form.name, "girder");
    // Return from a field presses the default button; Tab walks the controls in template
    // order, a radio group being one stop; Alt and a label's letter goes to the field after
    // the label, a button's letter clicks it.
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.Click(kRadioB);
                  d.Focus(kCombo);
                  d.PressKey(kKeyTab);
                  EXPECT_EQ(d.FocusId(), kComboEdit);
                  d.PressKey(kKeyTab);
                  EXPECT_EQ(d.FocusId(), kRadioB) << "the checked button of the group";
                  d.PressKey(kKeyTab, kModShift);
                  EXPECT_EQ(d.FocusId(), kComboEdit);
                  EXPECT_TRUE(d.PressKey('W', kModAlt));
                  EXPECT_EQ(d.FocusId(), kLabelledEdit);
                  EXPECT_TRUE(d.PressKey('A', kModAlt));
                  EXPECT_TRUE(d.IsChecked(kRadioA));
                  EXPECT_FALSE(d.IsChecked(kRadioB));
                  EXPECT_FALSE(d.PressKey('Q', kModAlt)) << "no control has it";
                  d.Type(kName, "typed");
                  d.Type(kLength, "2");
                  EXPECT_TRUE(d.PressKey(kKeyReturn));
              }),
              kIdOk);
    EXPECT_EQ(form.name, "typed");
    EXPECT_EQ(form.lengthLeft, 0) << "Return presses OK with the focus left in the field";
}

// QueueAnswer supplies, in order, the answers the host gives to message boxes. A length of 600
// fails the first check, an error with only OK. The focus goes to kLength, both entries stay, and
// the ratio question is never asked.
TEST_F(DialogTest, OkMakesItsChecksInOrderAndTheFirstThatFailsStopsIt) {
    // A refusal: its message with its icon, the dialog open with every entry as typed.
    host.QueueAnswer(MsgResult::Ok);
    Run([](DialogDriver& d) {
        d.Type(kLength, "600");
        d.Type(kRatio, "0.2");
        d.Ok();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), kLength);
        EXPECT_EQ(d.Text(kLength), "600");
        EXPECT_EQ(d.Text(kRatio), "0.2");
        d.Cancel();
    });
    ASSERT_EQ(host.Messages().size(), 1u) << "the second check was not made";
    EXPECT_EQ(host.Messages()[0].text, "Too long.");
    EXPECT_EQ(host.Messages()[0].icon, MsgIcon::Error);
    EXPECT_EQ(host.Messages()[0].buttons, MsgButtons::Ok);

    // A question: No keeps the dialog open, Yes goes on.
    host.ClearMessages();
    // No to the ratio question keeps the dialog open with the focus on kRatio. The second OK asks
    // again, and Yes ends it with kIdOk and ratio 0.2 taken.
    host.QueueAnswer(MsgResult::No);
    host.QueueAnswer(MsgResult::Yes);
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.Type(kLength, "12");
                  d.Type(kRatio, "0.2");
                  d.Ok();
                  EXPECT_FALSE(d.Ended());
                  EXPECT_EQ(d.FocusId(), kRatio);
                  d.Ok();
              }),
              kIdOk);
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.Messages()[1].icon, MsgIcon::None);
    EXPECT_EQ(form.ratio, 0.2);
}

TEST_F(DialogTest, ASubDialogTakesACopyAndGivesItBackOnOkOnly) {
    // Three scripts are played in the order dialogs open: the form's, then one for each Sub click.
    // The first sub-dialog shows "girder", types "slab" and cancels, so the form's field still
    // reads "girder". The second types "deck" and ends with OK, so the field shows "deck".
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Click(kSub);  // Cancelled
        EXPECT_EQ(d.Text(kName), "girder");
        d.Click(kSub);  // OK
        EXPECT_EQ(d.Text(kName), "deck");
        d.Cancel();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Text(kName), "girder") << "the copy went in";
        d.Type(kName, "slab");
        d.Cancel();
    });
    toolkit.QueueDialog([](DialogDriver& d) {
        d.Type(kName, "deck");
        d.Ok();
    });
    form.DoModal();
    EXPECT_EQ(toolkit.DialogsShown(), (std::vector<int>{901, 902, 902}));
}

// SetDialogCommandRoute returns the previous route, which is restored after the run so other tests
// keep it. The click and Alt+L, the button's "&Limits..." mnemonic, each send kCommandButton's id,
// and the dialog stays open.
TEST_F(DialogTest, AButtonWithACommandIdSendsItToTheMainWindow) {
    std::vector<int> routed;
    DialogCommandRoute previous = SetDialogCommandRoute([&](int id) { routed.push_back(id); });
    Run([](DialogDriver& d) {
        EXPECT_TRUE(d.Click(kCommandButton));
        EXPECT_TRUE(d.PressKey('L', kModAlt));
        EXPECT_FALSE(d.Ended()) << "the dialog stays open under the command";
        d.Cancel();
    });
    SetDialogCommandRoute(std::move(previous));
    EXPECT_EQ(routed, (std::vector<int>{kCommandButton, kCommandButton}));
}

/// A control window's handler that notes what reaches it.
class NotingControl : public ControlHandler {
  public:
    // Draws one text op, which the grid test counts through PaintNow.
    void Paint(DC& dc) override { dc.TextOut({2, 2}, "cells"); }
    // Records each key in order; the unsigned argument is ignored.
    void OnKeyDown(int key, unsigned) override { keys.push_back(key); }
    // Focus gained and lost are recorded in one list, so the test can check their order.
    void OnSetFocus() override { events.push_back("focus"); }
    void OnKillFocus() override { events.push_back("lost"); }
    std::vector<int> keys;
    std::vector<std::string> events;
};

enum : int { kBefore = 300, kGridPlace, kAfter };

// kGridPlace is a Custom control whose text is a class name. It holds the place and the Tab
// position, between the two edits, where the dialog creates its control window.
const DialogTemplate& GridPlaceTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = 904;
        d.caption = "With a grid";
        d.size = {200, 120};
        d.controls = {
            MakeControl(ControlKind::Edit, kBefore, "", 5, 5, 60, 12),
            MakeControl(ControlKind::Custom, kGridPlace, "MFCGridCtrl", 10, 20, 180, 80),
            MakeControl(ControlKind::Edit, kAfter, "", 5, 102, 60, 12),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 140, 102, 50, 14),
        };
        return d;
    }();
    return t;
}

/// A dialog that makes its control window in the grid's place when it opens.
class GridPlaceDialog : public Dialog {
  public:
    GridPlaceDialog() : Dialog(GridPlaceTemplate()) {
        // Counts the dialog's kill-focus notifications for the place; the grid test expects one,
        // as Tab leaves the window.
        OnNotify(Notification::KillFocus, kGridPlace, [this] { ++placeLeft; });
    }
    // Calls the base first. CreateControlWindow returns null when the dialog is not running (the
    // test checks this before DoModal) and for a control that is no custom place, as the edit
    // kBefore shows. The returned peer is kept in window, which the dialog owns.
    bool OnInitDialog() override {
        Dialog::OnInitDialog();
        EXPECT_EQ(CreateControlWindow(kBefore, control), nullptr) << "an edit is no place";
        window = CreateControlWindow(kGridPlace, control);
        return true;
    }
    NotingControl control;
    std::unique_ptr<ControlPeer> window;
    int placeLeft = 0;
};

TEST_F(DialogTest, AControlWindowTakesTheCustomControlsPlaceAndTurn) {
    GridPlaceDialog dlg;
    EXPECT_EQ(dlg.CreateControlWindow(kGridPlace, dlg.control), nullptr) << "not running";
    toolkit.QueueDialog([&](DialogDriver& d) {
        ASSERT_NE(dlg.window, nullptr);
        HeadlessControl* window = d.ControlWindow(kGridPlace);
        ASSERT_EQ(window, dlg.window.get());
        // The place in pixels: 10 x 2 and 20 x 2.125 dialog units (42.5, rounded up), 180 x 80
        // units large.
        EXPECT_EQ(window->ClientSize(), (Size{360, 170}));
        const Point origin = HeadlessDialog::kScreenOrigin;
        EXPECT_EQ(window->ClientToScreen({0, 0}), (Point{origin.x + 20, origin.y + 43}));
        EXPECT_EQ(d.FocusId(), kBefore);
        // Tab goes into the window and on out of it, each move told.
        d.PressKey(kKeyTab);
        EXPECT_EQ(d.FocusId(), kGridPlace);
        EXPECT_TRUE(window->HasFocus());
        // Keys that are not the dialog's go to the window; Tab and Return stay the dialog's.
        EXPECT_TRUE(d.PressKey(kKeyDown));
        EXPECT_TRUE(d.PressKey('7'));
        EXPECT_EQ(dlg.control.keys, (std::vector<int>{kKeyDown, '7'}));
        d.PressKey(kKeyTab);
        EXPECT_EQ(d.FocusId(), kAfter);
        EXPECT_FALSE(window->HasFocus());
        EXPECT_EQ(dlg.control.events, (std::vector<std::string>{"focus", "lost"}));
        EXPECT_EQ(dlg.placeLeft, 1);
        // PaintNow records the one TextOut that Paint draws.
        EXPECT_EQ(window->PaintNow()->Ops().size(), 1u);
        d.PressKey(kKeyReturn);
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    // The window outlives the dialog in its owner; dropping it later is safe.
    ASSERT_NE(dlg.window, nullptr);
    // Invalidate is called after the dialog has closed, and the peer is released only on the next
    // line.
    dlg.window->Invalidate();
    dlg.window.reset();

    // A window dropped while the dialog runs is no longer the driver's.
    toolkit.QueueDialog([&](DialogDriver& d) {
        dlg.window.reset();
        EXPECT_EQ(d.ControlWindow(kGridPlace), nullptr);
        d.Focus(kGridPlace);
        EXPECT_FALSE(d.PressKey(kKeyDown)) << "no window takes the key";
        d.Ok();
    });
    dlg.control.keys.clear();
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_TRUE(dlg.control.keys.empty());
}

// The frame is 200 x 100 and the margin leaves 192 x 92. Without expand, both directions take the
// smaller scale: 192/96 = 2 against 92/23 = 4 gives 2. With expand, each direction keeps its own.
// A flat picture and an infinite width both take the other direction's scale. A negative width
// with expand gets x 0, and zero or NaN extents give 0.
TEST(Picture, AScaleIsNeverInfiniteAndEveryPixelIsAnInt) {
    const Size frame{200, 100};
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double width, height;
        bool expand;
        double x, y;
    };
    // The frame less its margins is 192 x 92 pixels.
    const Case cases[] = {
        {"one scale, the tighter direction's", 96, 23, false, 2.0, 2.0},  // 192/96, 92/23 = 4
        {"each direction its own", 96, 23, true, 2.0, 4.0},
        {"nothing to draw", 0, 0, false, 0.0, 0.0},
        {"flat: the width decides", 96, 0, false, 2.0, 2.0},
        {"an infinite extent", inf, 23, false, 4.0, 4.0},
        {"extents that are no numbers", nan, nan, false, 0.0, 0.0},
        {"a negative extent", -96, 23, true, 0.0, 4.0},
    };
    for (const Case& c : cases) {
        const PictureScale s = FitPicture(frame, kPictureMargin, c.width, c.height, c.expand);
        EXPECT_EQ(s.x, c.x) << c.what;
        EXPECT_EQ(s.y, c.y) << c.what;
    }
    // An 8 x 8 frame leaves no room inside the margin, so the scale is 0.
    EXPECT_EQ(FitPicture({8, 8}, kPictureMargin, 10, 10).x, 0.0) << "no room inside the margin";
    // PicturePixels truncates toward zero, maps NaN to 0 and clamps to plus or minus
    // kMaxPictureOffset.
    EXPECT_EQ(PicturePixels(2.9), 2);
    EXPECT_EQ(PicturePixels(-2.9), -2) << "truncated towards zero";
    EXPECT_EQ(PicturePixels(nan), 0);
    EXPECT_EQ(PicturePixels(1e300), kMaxPictureOffset);
    EXPECT_EQ(PicturePixels(-inf), -kMaxPictureOffset);
    // At(10.6, 5.0) with scale 2 traces as x 100 + 21.2 = 121.2, truncated to 121, and y 90 - 10 =
    // 80, the y offset being subtracted.
    const PictureMapping m({100, 90}, {2.0, 2.0});
    EXPECT_EQ(m.At(10.6, 5.0), (Point{121, 80})) << "y grows upward";
}

}  // namespace
}  // namespace platform::ui
