// Web links and the web page viewer: what the desktop's opener is handed,
// local pages and their links, pages that react to nothing, and addresses
// of the network that are named instead of fetched.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"

#include "vormika/visorweb.h"
#include "vormika/weblink.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Replaces the program launcher behind web links with a recorder, so that each attempt to open an
// address leaves an entry in a list and starts nothing. The tests click link controls, or follow
// links in a page viewer from the keyboard, and then look at that list: an entry means the address
// left the program, an empty list means it was handled inside or ignored. The list and the
// recorder's answer are shared by the whole process, so the fixture resets both before installing
// the recorder. Pages are written to the fixture's temporary folder, where relative links between
// them resolve.
struct Apertura
{
    QString programa;
    QStringList argumentos;
};

std::vector<Apertura>& aperturas()
{
    static std::vector<Apertura> lista;
    return lista;
}

// The answer the recorder gives to the host; false plays an opener that could not be started.
// SetUp sets it back to true for each test.
bool arranca_bien = true;

bool anota(const QString& programa, const QStringList& argumentos)
{
    // Recorded before answering, so a failed start leaves an entry too.
    aperturas().push_back({programa, argumentos});
    return arranca_bien;
}

class Web : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        aperturas().clear();
        arranca_bien = true;
        vk_host_set_abridor(&anota);
    }
    void TearDown() override
    {
        // Removes the recorder while the fixture is still whole, so nothing after this test
        // reports to it.
        vk_host_set_abridor(nullptr);
        vktest::Fixture::TearDown();
    }

    std::u16string pagina(const std::string& nombre, const std::string& html) const
    {
        const auto ruta = temp_dir() / nombre;
        // The stream is a temporary and closes at the end of this statement, so the page is
        // complete on disk before its path is returned.
        std::ofstream(ruta) << html;
        return ruta.u16string();
    }
};

Panel_t* con(Componente_t* comp)
{
    Panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
    panel_anade(p, comp);
    return p;
}

QTextBrowser* navegador(vktest::User& u)
{
    // Null when the widget is not a QTextBrowser.
    return qobject_cast<QTextBrowser*>(u.widget("Web"));
}

/// Follows the first link of the page from the keyboard, as a person may.
void sigue_primer_enlace(QTextBrowser* b)
{
    b->setFocus();
    // With no link selected yet, Tab moves to the first one in the page and Return activates it.
    // Another Tab and Return would take the next link.
    QTest::keyClick(b, Qt::Key_Tab);
    QTest::keyClick(b, Qt::Key_Return);
}

TEST_F(Web, ALinkOpensItsOwnCopyOfTheAddressInTheDesktopsOpener)
{
    WCHAR* direccion = widestr_nousar_copia(u"https://example.org/a b?c=1;rm -rf ~", "test", __LINE__);
    Componente_t* enlace = weblink_control_enlace_web_u(u"Project page", direccion, FALSO);
    // Destroyed before the dialog runs, so a link that only kept the pointer would read freed
    // memory on the click.
    widestr_nousar_destruye(&direccion, "test", __LINE__);
    vktest::run_dialog(con(enlace), [](vktest::User& u) {
        EXPECT_EQ(u.text("sttext"), "Project page");
        EXPECT_TRUE(u.widget("sttext")->font().underline());
        u.click("sttext");
        u.press_ok();
    });
    ASSERT_EQ(aperturas().size(), 1u);
    EXPECT_EQ(aperturas()[0].programa, "xdg-open");
    // One argument, the address as a URL: no shell reads it.
    ASSERT_EQ(aperturas()[0].argumentos.size(), 1);
    // Only the spaces are encoded, as %20; the semicolon is legal in a query and stays as written.
    EXPECT_EQ(aperturas()[0].argumentos[0], "https://example.org/a%20b?c=1;rm%20-rf%20~");
}

TEST_F(Web, ADocumentsPathGoesToTheOpenerAsAFileUrlAndTheAnsiTwinConverts)
{
    const std::string ruta = (temp_dir() / "-informe final.pdf").string();
    std::ofstream(ruta) << "x";
    Componente_t* enlace = weblink_control_enlace_web("Informe", ruta.c_str(), CIERTO);
    vktest::run_dialog(con(enlace), [](vktest::User& u) {
        u.click("sttext");
        u.press_ok();
    });
    ASSERT_EQ(aperturas().size(), 1u);
    ASSERT_EQ(aperturas()[0].argumentos.size(), 1);
    // Turned back into a path before comparing, so the encoded space in the file name does not
    // matter.
    EXPECT_EQ(QUrl(aperturas()[0].argumentos[0]).toLocalFile().toStdString(), ruta);
    EXPECT_TRUE(aperturas()[0].argumentos[0].startsWith("file:///"));
}

TEST_F(Web, BoldChoosesTheSmallBoldFontAndTheExFormTakesCodesAsGiven)
{
    struct Caso
    {
        Componente_t* enlace;
        uint32_t letra;
        Qt::Alignment alineacion;
    };
    const Caso casos[] = {
        {weblink_control_enlace_web_u(u"a", u"https://example.org", FALSO), vk_letra::normal, Qt::AlignLeft},
        {weblink_control_enlace_web_u(u"b", u"https://example.org", CIERTO), vk_letra::pequena_negrita, Qt::AlignLeft},
        {weblink_control_enlace_web_ex_u(u"c", u"https://example.org", vk_letra::titulo, vk_justifica::derecha),
         vk_letra::titulo, Qt::AlignRight},
    };
    for (const Caso& c : casos) {
        StText_t* s = sttext_getStText(c.enlace);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(sttext_getTipoLetra(s), c.letra);
        auto* etiqueta = qobject_cast<QLabel*>(vk_host_widget(c.enlace));
        ASSERT_NE(etiqueta, nullptr);
        // The label's alignment combines horizontal and vertical flags, so the expected flag is
        // tested as a bit and not by equality.
        EXPECT_TRUE(etiqueta->alignment() & c.alineacion);
        EXPECT_TRUE(etiqueta->font().underline()); // a link whatever its font
        // These links never enter a dialog that would own them, so they are destroyed here,
        // through a copy because the case itself is const.
        Componente_t* comp = c.enlace;
        comp_destruye(&comp);
    }
}

TEST_F(Web, AnOpenerThatCannotStartIsToldToTheUser)
{
    arranca_bien = false;
    vktest::run_dialog(con(weblink_control_enlace_web_u(u"Help", u"https://example.org/help", FALSO)),
                       [](vktest::User& u) {
                           u.expect_message("could not be opened");
                           u.click("sttext");
                           u.press_ok();
                       });
    // One entry means the opener was tried once and not again after failing.
    EXPECT_EQ(aperturas().size(), 1u);
}

TEST_F(Web, TheViewerShowsALocalPageAndFollowsItsLinks)
{
    pagina("second.html", "<p>Second page</p>");
    const std::u16string primera = pagina("first.html", "<p>First page</p><p><a href=\"second.html\">next</a></p>");
    // Registered first, because the call below opens the viewer and returns only once it is
    // closed: 1 after OK, 0 after cancel.
    vktest::expect_dialog([](vktest::User& u) {
        QTextBrowser* b = navegador(u);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->toPlainText().contains("First page"));
        sigue_primer_enlace(b);
        EXPECT_TRUE(b->toPlainText().contains("Second page"));
        EXPECT_EQ(vk_host_ventana(u.dialog())->objectName(), "webqzar");
        EXPECT_EQ(dialogo_esRedimensionable(u.dialog()), CIERTO);
        u.press_ok();
    });
    EXPECT_EQ(visorweb_abre_pagina_html(nullptr, u"Notes", primera.c_str()), 1);
    // The link to second.html was followed inside the viewer, so nothing reached the opener.
    EXPECT_TRUE(aperturas().empty());
}

TEST_F(Web, ALinkOutOfALocalPageGoesToTheOpener)
{
    const std::u16string p = pagina("links.html", "<p><a href=\"https://example.org/manual\">manual</a></p>");
    vktest::expect_dialog([](vktest::User& u) {
        sigue_primer_enlace(navegador(u));
        u.press_cancel();
    });
    EXPECT_EQ(visorweb_abre_pagina_html(nullptr, u"Notes", p.c_str()), 0);
    ASSERT_EQ(aperturas().size(), 1u);
    // The address arrives unchanged as the only argument, even though the viewer itself is then
    // cancelled.
    EXPECT_EQ(aperturas()[0].argumentos, QStringList{"https://example.org/manual"});
}

TEST_F(Web, ASizedViewerIsOfThatSizeAndItsPageReactsToNothing)
{
    pagina("second.html", "<p>Second page</p>");
    const std::u16string primera = pagina("first.html", "<p>First page <a href=\"second.html\">next</a> "
                                                        "<a href=\"https://example.org\">out</a></p>");
    vktest::expect_dialog([](vktest::User& u) {
        QTextBrowser* b = navegador(u);
        EXPECT_EQ(b->size(), QSize(240, 120));
        // Both links are tried, the local one here and the outside one with the next two keys. A
        // live local link would replace the text, and a live outside link would leave an entry in
        // the list.
        sigue_primer_enlace(b);
        QTest::keyClick(b, Qt::Key_Tab);
        QTest::keyClick(b, Qt::Key_Return);
        EXPECT_TRUE(b->toPlainText().contains("First page"));
        EXPECT_EQ(b->textInteractionFlags(), Qt::NoTextInteraction);
        EXPECT_EQ(vk_host_ventana(u.dialog())->objectName(), "webqzar_con_tam");
        EXPECT_EQ(dialogo_esRedimensionable(u.dialog()), FALSO);
        u.press_ok();
    });
    EXPECT_EQ(visorweb_abre_pagina_html_con_tam(nullptr, u"Notes", primera.c_str(), 240, 120), 1);
    EXPECT_TRUE(aperturas().empty());
}

TEST_F(Web, NetworkPagesAreNamedNotFetchedAndMissingFilesAreSaidSo)
{
    struct Caso
    {
        std::u16string pagina;
        // A piece of the text the viewer must show in place of the page.
        const char* dice;
    };
    const Caso casos[] = {
        {u"https://example.org/news", "https://example.org/news"},
        {(temp_dir() / "missing.html").u16string(), "could not be read"},
    };
    for (const Caso& c : casos) {
        // This form returns a panel without a dialog of its own, so the test supplies one. A page
        // that cannot be shown still gives a usable panel, with the reason as its text.
        vktest::run_dialog(visorweb_panel_pagina_html(c.pagina.c_str(), 300, 100), [&](vktest::User& u) {
            EXPECT_TRUE(navegador(u)->toPlainText().contains(c.dice)) << navegador(u)->toPlainText().toStdString();
            u.press_ok();
        });
    }
    EXPECT_TRUE(aperturas().empty());
}

} // namespace
