// Rich texts: the declared markup read into paragraphs, breaks, bold and
// italic runs, and the read-only control that shows them at a fixed width.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"

#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QTextBlock>
#include <QTextEdit>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Turns lines of markup into a rich text, shows it in the static multi-line control and reads the
// result back from the Qt document behind that control. rtf_de builds the text, the control takes
// it over, and parrafos breaks the document into runs that a table of cases can compare. A second
// test puts a short and a long text in one dialog and compares their sizes at the same asked
// width.
class RichText : public vktest::Fixture
{
};

// The line array is destroyed before returning, so only the text itself is handed to the caller,
// who owns it until a control takes it.
rtf_t* rtf_de(std::initializer_list<const char*> lineas)
{
    ArrCADENA a = arr_CreaCADENA(0);
    for (const char* l : lineas)
        arr_AppendCADENA(a, l);
    rtf_t* rtf = rtf_crea_de_documento(a);
    arr_DestruyeCADENA(&a);
    return rtf;
}

struct Trozo
{
    std::string texto;
    bool negrita;
    bool cursiva;
    bool operator==(const Trozo&) const = default;
};

// Each paragraph as its runs of one format.
std::vector<std::vector<Trozo>> parrafos(QTextEdit* t)
{
    std::vector<std::vector<Trozo>> r;
    for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
        // Added before the runs are read, so an empty paragraph still counts as an entry with no
        // runs.
        r.emplace_back();
        // A Qt fragment covers text of a single character format, so each change of bold or italic
        // starts a new Trozo.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            r.back().push_back(
                {f.text().toStdString(), f.charFormat().fontWeight() == QFont::Bold, f.charFormat().fontItalic()});
        }
    }
    return r;
}

TEST_F(RichText, ReadsTheDeclaredMarkup)
{
    struct Caso
    {
        const char* que;
        std::initializer_list<const char*> lineas;
        std::vector<std::vector<Trozo>> esperado;
    };
    // Qt keeps such a break as a character of the block, so "a\par b\line c" gives two paragraphs,
    // not three.
    const std::string sep = "\u2028"; // a line break inside a paragraph
    const Caso casos[] = {
        {"groups end what they switch on, lines join without separators",
         {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}", "Uno {\\b dos} \\i tres\\i0 .}"},
         {{{"Uno ", false, false},
           {"dos", true, false},
           {" ", false, false},
           {"tres", false, true},
           {".", false, false}}}},
        {"paragraphs and line breaks",
         {"a\\par b\\line c"},
         {{{"a", false, false}}, {{"b" + sep + "c", false, false}}}},
        {"escapes, unicode and skipped destinations",
         {"{\\*\\generator x;}\\\\ \\{\\} caf\\u233?", " \xc3\xb1"},
         {{{"\\ {} caf\u00e9 \u00f1", false, false}}}},
        {"\\b0 and \\b1", {"\\b1 x\\b0 y"}, {{{"x", true, false}, {"y", false, false}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        rtf_t* rtf = rtf_de(c.lineas);
        Componente_t* comp = rtftext_creaStaticMultilinea("rtf", 200, &rtf);
        EXPECT_EQ(rtf, nullptr) << "taken over";
        auto* t = qobject_cast<QTextEdit*>(vk_host_widget(comp));
        // Fatal on purpose: the checks below dereference t.
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isReadOnly());
        EXPECT_EQ(parrafos(t), c.esperado);
        comp_destruye(&comp);
    }
    EXPECT_EQ(rtf_crea_de_documento(nullptr), nullptr);
}

TEST_F(RichText, TheControlKeepsItsWidthAndGrowsDownwards)
{
    // Forty words of eight characters make 320, far more than one line of 150 pixels holds, so the
    // text must wrap.
    std::string largo;
    for (int i = 0; i < 40; ++i)
        largo += "palabra ";
    rtf_t* corto = rtf_de({"Una l\xc3\xadnea"});
    rtf_t* mucho = rtf_de({largo.c_str()});
    Panel_t* caja = panel_creaConDisposicion("caja", dispcaja_creaCajaVertical());
    panel_anade(caja, rtftext_creaStaticMultilinea("corto", 150, &corto));
    panel_anade(caja, rtftext_creaStaticMultilinea("largo", 150, &mucho));
    vktest::run_dialog(caja, [&](vktest::User& u) {
        EXPECT_EQ(u.geometry("corto").width(), 150);
        EXPECT_EQ(u.geometry("largo").width(), 150);
        EXPECT_GT(u.geometry("largo").height(), 4 * u.geometry("corto").height());
        u.press_cancel();
    });
}

} // namespace
