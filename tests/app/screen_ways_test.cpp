// The way to each field of a design on the screen (document/screen_ways.h), which every message
// that sends the user to a field names, held to the program itself so that its words cannot drift
// from the screen: each dialog's menu item stands in the Input or Tools menu, each button in the
// dialog it opens from, and the dialog it opens bears the title named; each field's label, and
// the labels of the row or group it stands in, are among the texts that dialog shows, in a US and
// in a metric design. And every field a design's ranges and rules may refuse has its way.
#include "document/screen_ways.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controls/grid_ctrl.h"
#include "document/input_ranges.h"
#include "platform/ui/headless_controls.h"
#include "resources/resources.h"
#include "tests/app/desktop_test_support.h"

namespace kordel::test {
namespace {

using platform::ui::ControlKind;
using platform::ui::DialogDriver;

/// `text` as the screen shows it: a mnemonic's '&' dropped, "&&" one '&'.
std::string Shown(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown.push_back(text[i]);
    }
    return shown;
}

/// The command of the Input or Tools menu's item that shows `item`; 0 when none does.
int MenuCommand(const std::string& item) {
    for (const auto& popup : res::LoadMenu(IDR_KORDELTYPE).items) {
        const std::string name = Shown(popup.text);
        if (name != "Input" && name != "Tools") continue;
        for (const auto& entry : popup.items) {
            if (!entry.separator && Shown(entry.text) == item) return entry.id;
        }
    }
    return 0;
}

/// The dialogs of `way`, from the one its menu item opens.
std::vector<const DialogWay*> Steps(const DialogWay& way) {
    std::vector<const DialogWay*> steps;
    for (const DialogWay* w = &way; w; w = w->from) steps.insert(steps.begin(), w);
    return steps;
}

/// Whether the control `c` lies within the control `group`.
bool Within(const platform::ui::ControlTemplate& c, const platform::ui::ControlTemplate& group) {
    return c.rect.left >= group.rect.left && c.rect.right <= group.rect.right &&
           c.rect.top >= group.rect.top && c.rect.bottom <= group.rect.bottom;
}

/// The text control `c` of the dialog shows now.
std::string TextOf(const DialogDriver& d, const platform::ui::ControlTemplate& c) {
    return Shown(c.id != platform::ui::kIdStatic ? d.Text(c.id) : c.text);
}

/// The button of `d` that shows `text`, within the group that shows `beside` where one is named;
/// 0 when there is none.
int ButtonOf(const DialogDriver& d, const std::string& text, const std::string& beside) {
    const auto& controls = const_cast<DialogDriver&>(d).Target().Template().controls;
    for (const auto& c : controls) {
        if (c.kind != ControlKind::PushButton || TextOf(d, c) != text) continue;
        if (beside.empty()) return c.id;
        for (const auto& g : controls) {
            if (g.kind == ControlKind::GroupBox && TextOf(d, g) == beside && Within(c, g))
                return c.id;
        }
    }
    return 0;
}

/// Every text the dialog shows now but what is typed: its controls' and the headings of its
/// tables.
std::set<std::string> TextsOf(DialogDriver& d) {
    std::set<std::string> texts;
    for (const auto& c : d.Target().Template().controls) {
        if (c.kind != ControlKind::Edit) texts.insert(TextOf(d, c));
        if (c.kind != ControlKind::Custom) continue;
        platform::ui::HeadlessControl* window = d.ControlWindow(c.id);
        auto* grid = window ? dynamic_cast<CGridCtrl*>(&window->Handler()) : nullptr;
        if (!grid) continue;
        for (int row = 0; row < grid->GetFixedRowCount(); ++row) {
            for (int col = 0; col < grid->GetColumnCount(); ++col)
                texts.insert(grid->GetCellText(row, col));
        }
    }
    return texts;
}

/// Whether `label` is among `texts`: a label that ends in '#' begins a numbered heading.
bool Holds(const std::set<std::string>& texts, const std::string& label) {
    if (label.empty() || label.back() != '#') return texts.count(label) != 0;
    const std::string stem = label.substr(0, label.size() - 1);
    return std::any_of(texts.begin(), texts.end(),
                       [&stem](const std::string& t) { return t.rfind(stem, 0) == 0; });
}

/// The ways that show the fields of another way's labels: the same dialog opened otherwise.
const DialogWay* ShownAs(const DialogWay* way) {
    if (way == &ways::kVehicle2) return &ways::kVehicle1;
    if (way == &ways::kDeckRebar) return &ways::kGirderRebar;
    if (way == &ways::kDeckBarList) return &ways::kGirderBarList;
    return way;
}

class ScreenWaysTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// Opens the dialog `way` leads to as a user does, from its menu item through its buttons,
    /// and plays `inner` there; whether it was reached (a menu item or a button disabled in this
    /// design is not).
    bool Reach(const DialogWay& way, const std::function<void(DialogDriver&)>& inner) {
        const std::vector<const DialogWay*> steps = Steps(way);
        const int command = MenuCommand(steps.front()->item);
        EXPECT_NE(command, 0) << "no menu item \"" << steps.front()->item << "\"";
        if (command == 0 || !Query(command).enabled) return false;
        bool reached = false;
        std::function<void(DialogDriver&, std::size_t)> at = [&](DialogDriver& d, std::size_t i) {
            EXPECT_EQ(d.Caption(), steps[i]->caption) << WayText(*steps[i]);
            if (i + 1 == steps.size()) {
                inner(d);
                reached = true;
            } else {
                const DialogWay& next = *steps[i + 1];
                const int button = ButtonOf(d, next.button, next.beside);
                EXPECT_NE(button, 0) << "no button \"" << next.button << "\" in " << d.Caption();
                if (button != 0 && d.IsEnabled(button) && d.IsVisible(button)) {
                    toolkit.QueueDialog([&at, i](DialogDriver& n) { at(n, i + 1); });
                    d.Click(button);
                }
            }
            if (!d.Ended()) d.Cancel();
        };
        toolkit.QueueDialog([&at](DialogDriver& d) { at(d, 0); });
        Choose(command);
        return reached;
    }
};

/// The designs the dialogs are opened on: the four examples, and example 1 with its stirrups
/// given as steel areas (the table of areas has headings of its own), with its load rating (which
/// opens the list of rating vehicles) and with its second vehicle.
struct Design {
    int example;
    void (*change)(CKordelDoc&);
};
const Design kDesigns[] = {
    {1, nullptr},
    {2, nullptr},
    {3, nullptr},
    {4, nullptr},
    {1, [](CKordelDoc& d) { d.m_bStirrupLayout = 0; }},
    {1, [](CKordelDoc& d) { d.m_bIncludeLoadRating = 1; }},
    {1, [](CKordelDoc& d) { d.m_recVehicle2.m_bIncluded = 1; }},
};

// Each way reaches its dialog by the words it names, and each field's label stands there, in
// the units of a US and of a metric design (the load tables are a US design's alone).
TEST_F(ScreenWaysTest, EachWayReachesItsDialogWhereEachLabelStands) {
    for (const bool metric : {false, true}) {
        for (const DialogWay* way : DialogWays()) {
            SCOPED_TRACE(WayText(*way) + (metric ? ", metric" : ", US"));
            std::set<std::string> texts;
            bool reached = false;
            for (const Design& design : kDesigns) {
                if (Doc()) Doc()->SetModifiedFlag(false);
                NewExampleDesign(design.example, metric);
                if (design.change) design.change(*Doc());
                reached = Reach(*way,
                                [&texts](DialogDriver& d) {
                                    const std::set<std::string> shown = TextsOf(d);
                                    texts.insert(shown.begin(), shown.end());
                                }) ||
                          reached;
            }
            if (!reached) {
                EXPECT_TRUE(metric && way == &ways::kLoadTables) << "never reached";
                continue;
            }
            bool missing = false;
            for (const FieldLabel& label : FieldLabels()) {
                if (label.way != ShownAs(way)) continue;
                SCOPED_TRACE(label.field->name);
                std::vector<std::string> parts = {label.Label(metric)};
                std::string_view of = label.Of(metric);
                while (!of.empty()) {
                    const std::size_t bar = of.find('|');
                    parts.emplace_back(of.substr(0, bar));
                    of.remove_prefix(bar == std::string_view::npos ? of.size() : bar + 1);
                }
                for (const std::string& part : parts) {
                    EXPECT_TRUE(Holds(texts, part)) << part;
                    missing = missing || !Holds(texts, part);
                }
            }
            if (missing) {
                std::string all;
                for (const std::string& t : texts) all += "[" + t + "] ";
                ADD_FAILURE() << "the dialog shows: " << all;
                return;
            }
        }
    }
}

// Every field the ranges of a design walk has a label in a dialog, which every message that
// refuses it names, as its rules' fields have: no field is named by its declaration alone.
TEST_F(ScreenWaysTest, EveryFieldADesignRangesHasItsWay) {
    for (int example = 1; example <= 4; ++example) {
        NewExampleDesign(example);
        for (const RangedValue& v : RangedValues(*Doc(), RangeScope::Every)) {
            EXPECT_NE(LabelOf(*v.field), nullptr) << v.field->name;
            EXPECT_NE(v.way, nullptr) << v.field->name;
        }
        Doc()->SetModifiedFlag(false);
    }
}

}  // namespace
}  // namespace kordel::test
