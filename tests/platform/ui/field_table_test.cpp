// A dialog's number fields as one table: the refusal that names the field and its range (in the
// unit shown, a metric design's ends converted), a field the user cannot edit passing what it
// holds, the quiet read of a handler, and the design's values copied in and back through the
// same rows, a value handed back untouched keeping its last bit.
#include "platform/ui/field_table.h"

#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/ui/headless_toolkit.h"

namespace platform::ui {
namespace {

enum : int { kSpan = 300, kHumidity, kFactor, kDisabled };

/// ft to m, as the design's conversions do.
double FeetMetres(int toMetric, double v) {
    return toMetric ? v * 0.3048 : v / 0.3048;
}

/// The design's side of the table: US units.
struct Design {
    double span = 100.0;     // ft
    float humidity = 70.0f;  // %
    double phi = 0.9;
    double disabled = -1.0;  // a value no range takes, in a field the user cannot edit
};

/// The fields as the design declares them.
constexpr DeclaredField kSpanField{"Span length", {"ft", "m", &FeetMetres}, Above(0, 1000)};
constexpr DeclaredField kHumidityField{"Relative humidity", {"%", "%"}, Between(0, 100)};
constexpr DeclaredField kPhiField{"Phi", {}, Above(0, 1)};
constexpr DeclaredField kUnusedField{"Unused", {}, Between(0, 1)};

const DialogTemplate& FieldsTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = 903;
        d.caption = "Fields";
        d.size = {200, 100};
        d.controls = {
            MakeControl(ControlKind::Edit, kSpan, "", 50, 0, 60, 12),
            MakeControl(ControlKind::Edit, kHumidity, "", 50, 14, 60, 12),
            MakeControl(ControlKind::Edit, kFactor, "", 50, 28, 60, 12),
            MakeControl(ControlKind::Edit, kDisabled, "", 50, 42, 60, 12, kStyleDisabled),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 90, 80, 50, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 145, 80, 50, 14),
        };
        return d;
    }();
    return t;
}

struct FieldsDialog : Dialog {
    FieldsDialog() : Dialog(FieldsTemplate()) {}
    static std::span<const NumberField<FieldsDialog, Design>> Fields() {
        static const NumberField<FieldsDialog, Design> fields[] = {
            {kSpan, &kSpanField, &FieldsDialog::span, &Design::span},
            {kHumidity, &kHumidityField, &FieldsDialog::humidity, &Design::humidity},
            {kFactor, &kPhiField, &FieldsDialog::phi, &Design::phi, "%.2f"},
            {kDisabled, &kUnusedField, &FieldsDialog::disabled, &Design::disabled},
        };
        return fields;
    }
    void DoDataExchange(DataExchange& dx) override { ExchangeFields(dx, *this, Fields(), metric); }
    bool metric = false;
    double span = 0;
    float humidity = 0;
    double phi = 0;
    double disabled = 0;
};

class FieldTableTest : public ::testing::Test {
  protected:
    FieldTableTest() : hostGuard(host), toolkitGuard(toolkit) {}
    /// The dialog filled from `design`, `script` played, and on OK the values copied back.
    int Run(std::function<void(DialogDriver&)> script) {
        dialog.metric = metric;
        CopyFieldsIn(dialog, design, FieldsDialog::Fields(), metric);
        toolkit.QueueDialog(std::move(script));
        const int result = dialog.DoModal();
        if (result == kIdOk) CopyFieldsBack(dialog, design, FieldsDialog::Fields(), metric);
        return result;
    }
    HeadlessHost host;
    HeadlessToolkit toolkit{host};
    ScopedHost hostGuard;
    ScopedToolkit toolkitGuard;
    FieldsDialog dialog;
    Design design;
    bool metric = false;
};

TEST_F(FieldTableTest, OkRefusesAnEntryOutsideItsRangeNamingTheFieldTheRangeAndTheUnit) {
    struct Case {
        const char* what;
        bool metric;
        int field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"a span of 0 (the lower end open)", false, kSpan, "0",
         "Span length: enter a number greater than 0 and at most 1000 ft."},
        {"a negative span", false, kSpan, "-50",
         "Span length: enter a number greater than 0 and at most 1000 ft."},
        {"a span beyond the upper end", false, kSpan, "99998",
         "Span length: enter a number greater than 0 and at most 1000 ft."},
        // A text that is no plain number is refused for its form.
        {"exponent notation", false, kSpan, "1e2",
         "Span length: enter a plain number (digits with at most one point) greater than 0 and "
         "at most 1000 ft."},
        {"a decimal comma", false, kSpan, "2,5",
         "Span length: enter a plain number (digits with at most one point) greater than 0 and "
         "at most 1000 ft."},
        {"the metric range, converted", true, kSpan, "305",
         "Span length: enter a number greater than 0 and at most 304.8 m."},
        {"both ends closed", false, kHumidity, "150",
         "Relative humidity: enter a number between 0 and 100 %."},
        {"a text that is no number", false, kHumidity, "seventy",
         "Relative humidity: enter a plain number (digits with at most one point) between 0 and "
         "100 %."},
        {"no unit", false, kFactor, "-2", "Phi: enter a number greater than 0 and at most 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        metric = c.metric;
        const Design before = design;
        host.ClearMessages();
        Run([&](DialogDriver& d) {
            d.Type(c.field, c.typed);
            d.Ok();
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), c.field);
            d.Cancel();
        });
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, c.message);
        EXPECT_EQ(design.span, before.span);
        EXPECT_EQ(design.humidity, before.humidity);
        EXPECT_EQ(design.phi, before.phi);
    }
}

TEST_F(FieldTableTest, TheEndsOfARangeAreTakenAndAFieldTheUserCannotEditPassesWhatItHolds) {
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.Type(kSpan, "1000");
                  d.Type(kHumidity, "0");
                  d.Type(kFactor, "1");
                  d.Ok();
              }),
              kIdOk);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(design.span, 1000.0);
    EXPECT_EQ(design.humidity, 0.0f);
    EXPECT_EQ(design.phi, 1.0);
    EXPECT_EQ(design.disabled, -1.0) << "the disabled field's value, out of its range, kept";
}

TEST_F(FieldTableTest, AMetricValueHandedBackUntouchedKeepsItsLastBitAndATypedOneIsConverted) {
    metric = true;
    design.span = 100.0 / 3.0;  // ft: 10.16 m, shown with fewer digits than it holds
    const double span = design.span;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Text(kFactor), "0.90") << "in the field's format";
        d.Ok();
    });
    EXPECT_EQ(design.span, span);
    EXPECT_EQ(design.phi, 0.9) << "the formatted text untouched keeps the value";
    Run([](DialogDriver& d) {
        d.Type(kSpan, "30.48");
        d.Ok();
    });
    EXPECT_NEAR(design.span, 100.0, 1e-9);
}

TEST_F(FieldTableTest, AQuietReadKeepsARefusedFieldsMemberAndShowsNoMessage) {
    Run([this](DialogDriver& d) {
        d.Type(kSpan, "-5");
        d.Type(kHumidity, "55");
        EXPECT_FALSE(dialog.ReadTyped());
        EXPECT_EQ(dialog.span, 100.0) << "the refused entry leaves its member";
        EXPECT_EQ(dialog.humidity, 55.0f) << "the fields after it are read";
        EXPECT_EQ(d.FocusId(), kHumidity) << "the focus stays";
        d.Cancel();
    });
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace platform::ui
