// Choosing one of the caller's records by its reference.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnseleccion.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QComboBox>
#include <QDialog>

#include <string>
#include <vector>

namespace {

// Adds no state of its own; the name groups the tests below, and the base supplies
// expect_internal_error.
class ChoiceByReference : public vktest::Fixture
{
};

struct Registro
{
    std::u16string referencia;
};

// Callback handed to the panel: each array slot reaches it as void* and is cast straight back, so
// the array may hold nothing but Registro pointers. The text goes out as a new copy, which this
// function does not keep or release.
WCHAR* referencia_de(void* dato)
{
    return widestr_nousar_copia(static_cast<Registro*>(dato)->referencia.c_str(), "test", __LINE__);
}

// The caller's records and the pointer array over them.
struct Datos
{
    explicit Datos(size_t n)
    {
        // The letter cycles and one x is added per full turn, so the references stay distinct: i =
        // 2 gives "Beam B-C", i = 25 "Beam B-Z", i = 26 "Beam B-Ax".
        for (size_t i = 0; i < n; ++i)
            registros.push_back(
                {u"Beam B-" + std::u16string(1, u'A' + static_cast<char16_t>(i % 26)) + std::u16string(i / 26, u'x')});
        // The pointers are taken in a second pass, once the vector is full. A push_back can move
        // the records to new storage and would leave earlier addresses dangling, so registros must
        // not grow after this point either.
        array = arr_CreaPunteroConTipo(0);
        for (Registro& r : registros)
            arr_AppendPunteroConTipo(array, &r);
    }
    // The array only points at the records, which registros owns. This body runs before the
    // members are destroyed, so the records are still alive while the array is taken down.
    ~Datos() { arr_DestruyeEstructurasConTipo(&array, nullptr); }
    std::vector<Registro> registros;
    ArrPuntero array = nullptr;
};

// The caller owns the returned array and releases it with arr_DestruyeCADENA_u.
ArrCADENA_u lista_de(std::initializer_list<const WCHAR*> textos)
{
    ArrCADENA_u a = arr_CreaCADENA_u(0);
    for (const WCHAR* t : textos)
        arr_AppendCADENA_u(a, t);
    return a;
}

// A null text becomes "(null)", so a choice that was never written shows up as a failed comparison
// instead of a null read.
std::string u8(const WCHAR* t)
{
    return t != nullptr ? vktest::utf8(t) : "(null)";
}

TEST_F(ChoiceByReference, TenReferencesAreRadiosElevenADropDown)
{
    // The two counts sit on either side of the limit between the two forms.
    for (size_t n : {size_t{10}, size_t{11}}) {
        SCOPED_TRACE(n);
        Datos d(n);
        WCHAR* elegida = widestr_nousar_copia(u"Beam B-C", "test", __LINE__);
        // OK puts a new text in elegida without releasing the old one, so the first address is
        // kept here and both are destroyed at the end of each pass.
        WCHAR* antes = elegida;
        Panel_t* p = pnseleccion_nousar_panel_seleccion_dato_segun_referencias(d.array, FALSO, VK_NINGUNO, nullptr,
                                                                               referencia_de, &elegida);
        vktest::run_dialog(p, [&](vktest::User& u) {
            if (n == 10) {
                // Options are numbered from 0: "Beam B-C" is record 2, and the click on ref_4
                // picks 'A' + 4, "Beam B-E". The drop-down branch selects the same index, so one
                // expectation serves both.
                EXPECT_TRUE(u.checked("ref_2"));
                u.click("ref_4");
            } else {
                auto* combo = vk_host_ventana(u.dialog())->findChild<QComboBox*>();
                ASSERT_NE(combo, nullptr);
                EXPECT_EQ(combo->count(), 11);
                EXPECT_EQ(combo->currentText().toStdString(), "Beam B-C");
                // Picked from the open list.
                combo->setCurrentIndex(4);
                // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
                // user, so the signal is sent by hand.
                emit combo->activated(4);
            }
            u.press_ok();
        });
        EXPECT_EQ(u8(elegida), "Beam B-E");
        widestr_nousar_destruye(&antes, "test", __LINE__);
        widestr_nousar_destruye(&elegida, "test", __LINE__);
    }
}
// A reference past 60 characters is shortened with dots and whole in the
// option's tooltip; Cancel leaves the caller's pointer as it was.
TEST_F(ChoiceByReference, LongReferencesAreShortenedAndCancelWritesNothing)
{
    Datos d(2);
    // The strings change inside records that stay where they are, so the pointers in the array
    // remain valid and the callback reads the new texts.
    d.registros[1].referencia = std::u16string(70, u'w');
    d.registros[0].referencia = u"Short";
    arr_SetPunteroConTipo(d.array, 0, &d.registros[0]);
    WCHAR* elegida = nullptr;
    Panel_t* p = pnseleccion_nousar_panel_seleccion_dato_segun_referencias(d.array, FALSO, VK_NINGUNO, nullptr,
                                                                           referencia_de, &elegida);
    const auto res = vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_TRUE(u.checked("ref_0")) << "no current reference: the first option";
        const std::string texto = u.text("ref_1");
        // size() counts bytes, which equals characters here because the text is plain ASCII.
        EXPECT_LE(texto.size(), 60u);
        EXPECT_NE(texto.find("..."), std::string::npos) << texto;
        EXPECT_EQ(u8(comp_getToolTip_u(u.find("ref_1"))), std::string(70, 'w'));
        // The choice is changed before Cancel, so there is a pending selection to discard.
        u.click("ref_1");
        u.press_cancel();
    });
    EXPECT_FALSE(res.accepted);
    EXPECT_EQ(elegida, nullptr);
}

// Only the records of the list are offered; the list's index gives the first
// choice, none gives the first offered; the caller's old text is not freed.
TEST_F(ChoiceByReference, OnlyListedRecordsAreOffered)
{
    Datos d(4); // Beam B-A, B-B, B-C, B-D
    // "Beam B-Z" has no record and must produce no option. The list's order, D then B, is the
    // reverse of the records', which shows that the options do not follow the list.
    ArrCADENA_u lista = lista_de({u"Beam B-D", u"Beam B-Z", u"Beam B-B"});
    for (uint32_t indice : {VK_NINGUNO, 0u}) {
        SCOPED_TRACE(indice);
        // The current text names a real record that is not in the list, so it cannot be the
        // starting choice in either pass.
        WCHAR* elegida = widestr_nousar_copia(u"Beam B-A", "test", __LINE__);
        WCHAR* antes = elegida;
        Panel_t* p = pnseleccion_nousar_panel_seleccion_dato_segun_referencias(d.array, CIERTO, indice, lista,
                                                                               referencia_de, &elegida);
        vktest::run_dialog(p, [&](vktest::User& u) {
            EXPECT_EQ(u.text("ref_0"), "Beam B-B");
            EXPECT_EQ(u.text("ref_1"), "Beam B-D");
            EXPECT_EQ(u.try_find("ref_2"), nullptr);
            // Index 0 counts within the list, not the options: lista[0] is "Beam B-D", which is
            // offered second, as ref_1.
            EXPECT_TRUE(u.checked(indice == 0 ? "ref_1" : "ref_0"));
            u.press_ok();
        });
        EXPECT_EQ(u8(elegida), indice == 0 ? "Beam B-D" : "Beam B-B");
        EXPECT_EQ(u8(antes), "Beam B-A");
        widestr_nousar_destruye(&antes, "test", __LINE__);
        widestr_nousar_destruye(&elegida, "test", __LINE__);
    }

    // No record is listed: OK leaves the caller's text alone.
    ArrCADENA_u otra = lista_de({u"Column C-1"});
    WCHAR* elegida = nullptr;
    Panel_t* p = pnseleccion_nousar_panel_seleccion_dato_segun_referencias(d.array, CIERTO, VK_NINGUNO, otra,
                                                                           referencia_de, &elegida);
    const auto res = vktest::run_dialog(p, [&](vktest::User& u) { u.press_ok(); });
    EXPECT_TRUE(res.accepted);
    EXPECT_EQ(elegida, nullptr);
    arr_DestruyeCADENA_u(&otra);
    // Every pass of the loop uses this list, so it is released only after the last dialog has
    // closed.
    arr_DestruyeCADENA_u(&lista);
}

// Each call breaks one precondition and keeps the other arguments valid, and its error is checked
// before the next call so that the reports cannot be confused. vacio has a real array with no
// elements, which reaches the count check and not a null check.
TEST_F(ChoiceByReference, RefusedCallsAreInternalErrors)
{
    Datos d(1);
    Datos vacio(0);
    WCHAR* elegida = nullptr;
    EXPECT_EQ(pnseleccion_nousar_panel_seleccion_dato_segun_referencias(d.array, FALSO, VK_NINGUNO, nullptr, nullptr,
                                                                        &elegida),
              nullptr);
    expect_internal_error("(func_referencia_dato) != NULL");
    EXPECT_EQ(pnseleccion_nousar_panel_seleccion_dato_segun_referencias(vacio.array, FALSO, VK_NINGUNO, nullptr,
                                                                        referencia_de, &elegida),
              nullptr);
    expect_internal_error("num_datos > 0");
    EXPECT_EQ(pnseleccion_nousar_panel_seleccion_dato_segun_referencias(d.array, FALSO, VK_NINGUNO, nullptr,
                                                                        referencia_de, nullptr),
              nullptr);
    expect_internal_error("(referencia_dato_seleccionado) != NULL");
}

} // namespace
