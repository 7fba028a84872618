// Columns over a value of a sub-structure of the row.
#include "host/toolkit/lista_qt.h"

#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "vormika/pnlscolsubstr.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"
#include "support/memory.h"

#include <cstddef>
#include <string>

namespace {

struct pieza_t
{
    uint32_t codigo;
    WCHAR* nombre;
};

// The row holds its sub-structure by pointer, so a column needs two offsets: that of pieza inside
// the row, then that of the field inside pieza_t.
struct fila_t
{
    uint64_t id;
    pieza_t* pieza;
};

constexpr const char* tag = "fila_t";

// Frees from the inside out, because the text is reached through pieza and pieza through the row.
// f is the address of the row pointer, not the row itself.
void destruye_fila(void** f)
{
    auto* fila = static_cast<fila_t*>(*f);
    widestr_nousar_destruye(&fila->pieza->nombre, "test", __LINE__);
    vk::destroy(&fila->pieza);
    vk::destroy(reinterpret_cast<fila_t**>(f));
}

class SubStructureColumns : public vktest::Fixture
{
protected:
    // All rows start with code 5, so a refused edit shows as a 5 left in place. The names start
    // out of order and two differ only in letter case, which the sort test needs.
    void SetUp() override
    {
        Fixture::SetUp();
        filas = arr_CreaPunteroConTipo(0, tag);
        for (const char16_t* n : {u"beta", u"Alfa", u"alfa"}) {
            auto* f = vk::make<fila_t>();
            f->pieza = vk::make<pieza_t>();
            f->pieza->codigo = 5;
            f->pieza->nombre = widestr_nousar_copia(n, "test", __LINE__);
            arr_AppendPunteroConTipo(filas, f);
        }
    }
    void TearDown() override
    {
        arr_DestruyeEstructurasConTipo(&filas, destruye_fila);
        Fixture::TearDown();
    }
    Panel_t* panel()
    {
        Panel_t* p = panel_crea("p");
        Componente_t* c = lista_nousar_crea("lista", filas, nullptr, sizeof(fila_t), tag, 400, 200, 0, nullptr, nullptr,
                                            nullptr, CIERTO, nullptr, &lista, FALSO);
        lista_columnaAnade(lista,
                           pnlscolsubstr_nousar_columna_subestructura_ulong(nullptr, u"Código", offsetof(fila_t, pieza),
                                                                            offsetof(pieza_t, codigo), CIERTO, CIERTO));
        lista_columnaAnade(
            lista, pnlscolsubstr_nousar_columna_subestructura_stringu(nullptr, u"Nombre", offsetof(fila_t, pieza),
                                                                      offsetof(pieza_t, nombre), CIERTO, CIERTO));
        panel_anade(p, c);
        return p;
    }
    // Looks the row up in the array at each call, so i is the row's present position, not the one
    // it had in SetUp.
    pieza_t* pieza(uint32_t i) { return static_cast<fila_t*>(arr_GetPunteroConTipo(filas, i))->pieza; }

    ArrPuntero filas = nullptr;
    Lista_t* lista = nullptr;
};

TEST_F(SubStructureColumns, TypedNumbersAreRoundedAndWhatIsNoNumberIsRefused)
{
    // 12.6 must be stored as 13. Of the refused texts, 5e9 is above 4294967295, the largest
    // uint32_t, and 1e400 is beyond the range of a double.
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        EXPECT_EQ(vktest::cell_text(u, "lista", 0, 0), "5");
        vktest::edit_cell(u, "lista", 0, 0, "12.6");
        vktest::edit_cell(u, "lista", 1, 0, "7");
        // No number, and numbers no unsigned 32-bit field holds.
        for (const char* malo : {"doce", "-3", "5e9", "1e400"}) {
            // Announced before the edit, since the message appears while the edit is being made.
            u.expect_message("The string entered is not a number.");
            vktest::edit_cell(u, "lista", 2, 0, malo);
        }
        vktest::edit_cell(u, "lista", 2, 1, "gamma");
        u.press_ok();
    });
    EXPECT_EQ(pieza(0)->codigo, 13u);
    EXPECT_EQ(pieza(1)->codigo, 7u);
    EXPECT_EQ(pieza(2)->codigo, 5u);
    EXPECT_EQ(vktest::utf8(pieza(2)->nombre), "gamma");
}

TEST_F(SubStructureColumns, TextsSortWithLetterCaseCounting)
{
    vktest::run_dialog(panel(), [&](vktest::User& u) {
        // The expected order is that of the character codes: 'A' is 0x41, 'a' is 0x61 and 'b' is
        // 0x62.
        vktest::click_title(u, "lista", 1);
        EXPECT_EQ(vktest::cell_text(u, "lista", 0, 1), "Alfa");
        EXPECT_EQ(vktest::cell_text(u, "lista", 1, 1), "alfa");
        EXPECT_EQ(vktest::cell_text(u, "lista", 2, 1), "beta");
        u.press_ok();
    });
}

TEST_F(SubStructureColumns, ARowWithoutItsTextCannotBeOrdered)
{
    // No dialog runs this panel, so the test itself destroys its component at the end.
    Panel_t* p = panel();
    widestr_nousar_destruye(&pieza(1)->nombre, "test", __LINE__);
    lista_columnaOrganiza(lista, lista->columna(1));
    const auto errores = take_internal_errors();
    // Must stop the test when nothing was reported, because the next line reads the first element.
    ASSERT_FALSE(errores.empty());
    EXPECT_NE(errores[0].expresion.find("!= NULL"), std::string::npos);
    Componente_t* c = panel_getComp(p);
    comp_destruye(&c);
}

} // namespace
