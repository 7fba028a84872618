// The find and find-and-replace dialogs: what the caller's functions receive,
// the messages of a miss, the shortcuts, and how the dialog ends.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnlfind.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"

#include <Qt>

#include <string>
#include <vector>

namespace {

// One call from the dialog, with its texts copied so that they can be checked after the dialog has
// gone. A plain search leaves reemplazo empty.
struct Llamada
{
    std::string funcion, texto, reemplazo;
    qzbool entera, mayusculas;
};

// Stands for the caller's data: it collects the calls in order and decides their result, 1 for a
// hit and 0 for a miss.
struct Buscador
{
    std::vector<Llamada> llamadas;
    int16_t respuesta = 1;
};

// The dialog hands back as dato the pointer it was given, here the fixture's Buscador. The three
// functions differ in the name they note and in having a replacement.
int16_t busca(void* dato, const char* texto, qzbool entera, qzbool mayusculas)
{
    auto* b = static_cast<Buscador*>(dato);
    b->llamadas.push_back({"busca", texto, "", entera, mayusculas});
    return b->respuesta;
}

int16_t reemplaza(void* dato, const char* texto, const char* reemplazo, qzbool entera, qzbool mayusculas)
{
    auto* b = static_cast<Buscador*>(dato);
    b->llamadas.push_back({"reemplaza", texto, reemplazo, entera, mayusculas});
    return b->respuesta;
}

int16_t reemplaza_todo(void* dato, const char* texto, const char* reemplazo, qzbool entera, qzbool mayusculas)
{
    auto* b = static_cast<Buscador*>(dato);
    b->llamadas.push_back({"todo", texto, reemplazo, entera, mayusculas});
    return b->respuesta;
}

class FindReplace : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
        // An allocated copy and not a literal, since accepting the dialog changes the text through
        // this pointer and TearDown destroys whatever it then holds.
        buscado = widestr_nousar_copia(u"viga", "test", __LINE__);
    }
    void TearDown() override
    {
        widestr_nousar_destruye(&buscado, "test", __LINE__);
        Fixture::TearDown();
    }
    WCHAR* buscado = nullptr;
    Buscador b;
};

TEST_F(FindReplace, EachButtonHandsOverTextsAndOptionsAndAMissIsSaidWhileTheDialogStaysOpen)
{
    vktest::expect_dialog([&](vktest::User& u) {
        EXPECT_EQ(u.text("busca"), "viga");
        EXPECT_EQ(u.text("reemplaza"), "");
        u.click("replce"); // an empty replacement is handed over as it is
        u.type("reemplaza", "pilar");
        u.click("entera");
        u.click("all");
        // From here on the functions report a miss, and the dialog words it differently for
        // replacing and for finding.
        b.respuesta = 0;
        u.expect_message("There are no strings to replace.");
        u.click("replce");
        u.expect_message("Cannot find the text.");
        u.click("find");
        // With a hit again no message is announced for the next search.
        b.respuesta = 1;
        u.click("mayusculas");
        u.click("find");
        EXPECT_TRUE(u.visible("busca")); // still open after every action
        u.press_ok();
    });
    pnlfind_nousar_dialogo_reemplazar(&b, busca, reemplaza, reemplaza_todo, nullptr, &buscado);
    // The checks below index up to the fifth call, so any other number stops the test here.
    ASSERT_EQ(b.llamadas.size(), 5u);
    const std::vector<std::string> esperadas = {"reemplaza", "todo", "reemplaza", "busca", "busca"};
    for (size_t i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(b.llamadas[i].funcion, esperadas[i]);
        EXPECT_EQ(b.llamadas[i].texto, "viga");
    }
    EXPECT_EQ(b.llamadas[0].reemplazo, "");
    EXPECT_EQ(b.llamadas[1].reemplazo, "pilar");
    // The options are read at each click, not when the dialog opens: the first call comes before
    // the whole-word tick and the second after it. Calls 3 and 4 show the same for uppercase.
    EXPECT_EQ(b.llamadas[0].entera, FALSO);
    EXPECT_EQ(b.llamadas[1].entera, CIERTO);
    EXPECT_EQ(b.llamadas[3].mayusculas, FALSO);
    EXPECT_EQ(b.llamadas[4].mayusculas, CIERTO);
}

// Each shortcut is sent to the search edit, so it has to work while the person is typing there.
// Three of them must reach the caller's functions and two only change a tick.
TEST_F(FindReplace, AltShortcutsPressTheButtonsAndTickTheChecks)
{
    vktest::expect_dialog([&](vktest::User& u) {
        u.key("busca", Qt::Key_S, Qt::AltModifier); // Search next
        u.key("busca", Qt::Key_R, Qt::AltModifier); // Replace
        u.key("busca", Qt::Key_E, Qt::AltModifier); // Replace all: R is taken
        u.key("busca", Qt::Key_O, Qt::AltModifier); // Only whole word
        u.key("busca", Qt::Key_D, Qt::AltModifier); // Distinguish uppercase
        EXPECT_TRUE(u.checked("entera"));
        EXPECT_TRUE(u.checked("mayusculas"));
        u.click("close");
    });
    pnlfind_nousar_dialogo_reemplazar(&b, busca, reemplaza, reemplaza_todo, nullptr, &buscado);
    ASSERT_EQ(b.llamadas.size(), 3u);
    EXPECT_EQ(b.llamadas[0].funcion, "busca");
    EXPECT_EQ(b.llamadas[1].funcion, "reemplaza");
    EXPECT_EQ(b.llamadas[2].funcion, "todo");
}

TEST_F(FindReplace, TheFindDialogHasNoReplacementAndAnEmptySearchCallsNothing)
{
    vktest::expect_dialog([&](vktest::User& u) {
        EXPECT_EQ(u.try_find("reemplaza"), nullptr);
        EXPECT_EQ(u.try_find("replce"), nullptr);
        EXPECT_EQ(u.try_find("all"), nullptr);
        // With nothing to look for, Find must not reach the caller. The text typed afterwards is
        // only accepted, never searched, so the list of calls stays empty.
        u.type("busca", "");
        u.click("find");
        u.type("busca", "losa");
        u.press_ok();
    });
    pnlfind_nousar_dialogo_buscar(&b, busca, nullptr, &buscado);
    EXPECT_TRUE(b.llamadas.empty());
    EXPECT_EQ(vktest::utf8(buscado), "losa"); // written on accept
}

TEST_F(FindReplace, CloseCancelsAndLeavesTheSearchTextAsItWas)
{
    vktest::expect_dialog([&](vktest::User& u) {
        u.type("busca", "losa");
        // The search receives the text just typed even though closing then drops it: one call with
        // "losa", while buscado keeps "viga".
        u.click("find");
        u.click("close");
    });
    pnlfind_nousar_dialogo_buscar(&b, busca, nullptr, &buscado);
    ASSERT_EQ(b.llamadas.size(), 1u);
    EXPECT_EQ(b.llamadas[0].texto, "losa");
    EXPECT_EQ(vktest::utf8(buscado), "viga");
}

TEST_F(FindReplace, AMissingFunctionOrOutParameterIsAnInternalError)
{
    // Without a place for the search text the call ends in the error and no dialog is expected.
    pnlfind_nousar_dialogo_buscar(&b, busca, nullptr, nullptr);
    expect_internal_error("(texto_busqueda) != NULL");
    // A missing replace function does not keep the dialog from opening: its button can be clicked
    // and the dialog still closes normally.
    vktest::expect_dialog([&](vktest::User& u) {
        u.click("replce");
        u.click("close");
    });
    pnlfind_nousar_dialogo_reemplazar(&b, busca, nullptr, reemplaza_todo, nullptr, &buscado);
    expect_internal_error("(reemplaza_cadena) != NULL");
}

} // namespace
