// The mantissa and exponent panel, the scientific edit and the address entry.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "editforms/pnlcomip.h"
#include "vormika/editmanexp.h"
#include "vormika/pnlcomip.h"
#include "vormika/pnmantiexp.h"

#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

#include <cmath>
#include <string>

using namespace vk::edit;

using vktest::User;

namespace {

class ValueEditors : public vktest::Fixture
{
};

Panel_t* con(Componente_t* comp)
{
    Panel_t* p = panel_crea("p");
    panel_anade(p, comp);
    return p;
}

TEST_F(ValueEditors, MantissaAndExponentSplitAndWriteBack)
{
    double valor = 5;
    const auto r =
        vktest::run_dialog(pnmantiexp_panel_mantisa_y_exponente(&valor, 0, 1, u"m", u"Tolerance"), [](User& u) {
            EXPECT_EQ(u.text("mantisa"), "50.000000000"); // nine decimals, the precision
            EXPECT_EQ(u.text("exponente"), "1");
            u.type("mantisa", "0.25");
            u.type("exponente", "2");
            u.press_ok();
        });
    EXPECT_TRUE(r.accepted);
    EXPECT_DOUBLE_EQ(valor, 0.0025);

    // A value below 1 comes back through the split.
    double pequeno = 0.0025;
    vktest::run_dialog(pnmantiexp_panel_mantisa_y_exponente(&pequeno, 0, 1, nullptr, nullptr),
                       [](User& u) { u.press_ok(); });
    EXPECT_DOUBLE_EQ(pequeno, 0.0025);
}

TEST_F(ValueEditors, TheRangeCheckReadsWhatIsTyped)
{
    double valor = 1e-4;
    const auto r =
        vktest::run_dialog(pnmantiexp_panel_mantisa_y_exponente(&valor, 1e-6, 1e-3, nullptr, nullptr), [](User& u) {
            u.type("mantisa", "0.5");
            u.type("exponente", "6");
            u.expect_message("0.000001");
            u.press_ok();
            u.type("mantisa", "1");
            u.type("exponente", "3"); // equal to the maximum
            u.press_ok();
        });
    EXPECT_TRUE(r.accepted);
    EXPECT_DOUBLE_EQ(valor, 1e-3);
}

TEST_F(ValueEditors, AZeroMantissaIsZeroAndNoFiniteValuePasses)
{
    double valor = 0.5;
    vktest::run_dialog(pnmantiexp_panel_mantisa_y_exponente(&valor, -1, 1, nullptr, nullptr), [](User& u) {
        u.type("mantisa", "0");
        u.type("exponente", "-999");
        u.press_ok();
    });
    EXPECT_EQ(valor, 0);

    double grande = 0.5;
    const auto r =
        vktest::run_dialog(pnmantiexp_panel_mantisa_y_exponente(&grande, -1e300, 1e300, nullptr, nullptr), [](User& u) {
            u.type("mantisa", "0.5");
            u.type("exponente", "-999");
            u.expect_message("");
            u.press_ok();
            u.press_cancel();
        });
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(grande, 0.5);
}

TEST_F(ValueEditors, ScientificEditShowsAndReadsBack)
{
    struct Caso
    {
        double valor;
        uint32_t decimales;
        const char* texto;
    };
    for (const Caso& c : {Caso{1500, 2, "1.50e+03"}, Caso{0.25, 1, "2.5e-01"}, Caso{1234, 0, "1e+03"}}) {
        double valor = c.valor;
        editmanexp_t* datos = nullptr;
        Componente_t* edit = editmanexp_crea("cientifico", &valor, 12, c.decimales, &datos);
        EXPECT_NE(datos, nullptr);
        vktest::run_dialog(con(edit), [&](User& u) {
            EXPECT_EQ(u.text("cientifico"), c.texto);
            u.press_cancel();
        });
        EXPECT_EQ(valor, c.valor);
    }
    double valor = 1;
    vktest::run_dialog(con(editmanexp_crea("cientifico", &valor, 12, 2, nullptr)), [](User& u) {
        u.type("cientifico", "2.5e-3");
        u.press_ok();
    });
    EXPECT_DOUBLE_EQ(valor, 0.0025);
}

TEST_F(ValueEditors, TheAddressRule)
{
    for (const char* bueno : {"", "0.0.0.0", "192.168.1.10", "255.255.255.255", "10.0.0.9"}) {
        EXPECT_EQ(i_es_una_direccion_ip_valida(bueno), CIERTO) << bueno;
        const std::u16string ancho(bueno, bueno + std::char_traits<char>::length(bueno));
        EXPECT_EQ(i_es_una_direccion_ip_valida_u(ancho.c_str()), CIERTO) << bueno;
    }
    for (const char* malo : {"192.168.1.", "1.2.3", "1.2.3.4.5", "01.2.3.4", "1.2.3.004", "10.0.0.256", "300.1.1.1",
                             " 1.2.3.4", "1..3.4", "+1.2.3.4", "1.2.3.4a", "1000.1.1.1"})
        EXPECT_EQ(i_es_una_direccion_ip_valida(malo), FALSO) << malo;
}

TEST_F(ValueEditors, TheAddressEditRefusesOkUntilItHoldsAnAddress)
{
    char* ip = cad_copia_cadena("10.0.0.1");
    const auto r = vktest::run_dialog(con(pnlcomip_edit_ip(&ip)), [](User& u) {
        u.type("comp_ip", "");
        u.press_ok(); // empty: refused without a word
        u.type("comp_ip", "10.0.0.300");
        u.expect_message("Incorrect IP address.");
        u.press_ok();
        u.type("comp_ip", "192.168.0.7");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_STREQ(ip, "192.168.0.7");
    qzarstr_destruye(&ip);

    WCHAR* ip_u = widestr_nousar_copia(u"", "test", __LINE__);
    vktest::run_dialog(con(pnlcomip_edit_ip_u(&ip_u)), [](User& u) {
        u.type("comp_ip", "1.2.3.4");
        u.press_ok();
    });
    EXPECT_EQ(vktest::utf8(ip_u), "1.2.3.4");
    widestr_nousar_destruye(&ip_u, "test", __LINE__);

    char* mala = cad_copia_cadena("1.2.3");
    EXPECT_EQ(pnlcomip_edit_ip(&mala), nullptr);
    expect_internal_error("i_es_una_direccion_ip_valida(*ip) == CIERTO");
    qzarstr_destruye(&mala);
}

} // namespace
