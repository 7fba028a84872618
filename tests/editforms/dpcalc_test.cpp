// The calculator dialog, worked by its buttons and the keyboard.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "editforms/calc.h"
#include "vormika/dpcalc.h"

#include "platform/fundal.h"
#include "platform/qzudconf.h"
#include "platform/serixa.h"
#include "platform/velkit/componente.h"

#include <QTest>

#include <string>
#include <vector>

using namespace vk::edit;

using vktest::User;

namespace {

/// Fields of one dialog: names, values and limits, and the arrays made of
/// them.
class Campos
{
public:
    // Gives each of the fields the same limits. The names are appended to an empty array, while
    // the numeric arrays are created with n places and set by index. A name is L and one character
    // counted from '1', so L1 to L9 come out as digits.
    Campos(const std::vector<double>& valores, double minimo, double maximo)
    {
        const auto n = static_cast<uint32_t>(valores.size());
        nombres_ = arr_CreaCADENA_u(0);
        valores_ = arr_CreaDouble(n);
        minimos_ = arr_CreaDouble(n);
        maximos_ = arr_CreaDouble(n);
        for (uint32_t i = 0; i < n; ++i) {
            const std::u16string nombre = u"L" + std::u16string(1, static_cast<char16_t>(u'1' + i));
            arr_AppendCADENA_u(nombres_, nombre.c_str());
            arr_SetDouble(valores_, i, valores[i]);
            arr_SetDouble(minimos_, i, minimo);
            arr_SetDouble(maximos_, i, maximo);
        }
    }
    // The arrays belong to this object and the dialog works on them directly, so it must live
    // until the results have been read.
    ~Campos()
    {
        arr_DestruyeCADENA_u(&nombres_);
        arr_DestruyeDouble(&valores_);
        arr_DestruyeDouble(&minimos_);
        arr_DestruyeDouble(&maximos_);
    }
    // The script has to be registered first, as the launch returns only once the dialog has
    // closed. The result tells whether the dialog was accepted.
    uint16_t lanza(uint16_t cerrar_con_ultimo_intro, vktest::Script script, char tecla_inicio = 0)
    {
        vktest::expect_dialog(std::move(script));
        return dpcalc_lanzarCalculadora(nullptr, nombres_, valores_, minimos_, maximos_, cerrar_con_ultimo_intro,
                                        tecla_inicio);
    }
    // The value after the dialog, read from the same array that was passed in.
    double valor(uint32_t i) const { return arr_GetDouble(valores_, i); }

private:
    ArrCADENA_u nombres_;
    ArrDouble valores_, minimos_, maximos_;
};

class CalcDialog : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        // Starts each test without an entry and with an empty memory, since the engine's memory
        // lasts from one dialog to the next.
        calc_inicializa();
        calc_pulsa_tecla(calc_tecla::memoria_borra);
    }
    void TearDown() override
    {
        // The system of units is a global setting; it is put back here so that a test which
        // switches to feet does not affect later ones.
        qzarconf_set_sistema_unidades_inglesas(FALSO);
        vktest::Fixture::TearDown();
    }
};

/// Types on the keyboard, as a person would into the dialog's window;
/// "\r" is Enter and "\b" Backspace.
void teclea(User& u, const std::string& teclas)
{
    for (char c : teclas) {
        if (c == '\r')
            u.key("", Qt::Key_Return);
        else if (c == '\b')
            u.key("", Qt::Key_Backspace);
        else if (c >= 'a' && c <= 'z')
            u.key("", Qt::Key_A + (c - 'a'));
        else
            u.key("", c); // digits and ASCII signs are their own Qt key codes
    }
}

/// The live display of field i (from 1): its operator and its value.
std::string display(User& u, int campo)
{
    // The display has two children: the operator at index 0 and the value at index 1. indicador
    // below reads the other one.
    Componente_t* pantalla = u.find("boton_" + std::to_string(campo) + "/display");
    return vktest::utf8(comp_getTexto_u(comp_getHijo(pantalla, 1)));
}

std::string indicador(User& u, int campo)
{
    Componente_t* pantalla = u.find("boton_" + std::to_string(campo) + "/display");
    return vktest::utf8(comp_getTexto_u(comp_getHijo(pantalla, 0)));
}

// The text on a field's own button, which shows the stored value. The button bears the same name
// as the box around it, so the name appears twice in the path.
std::string boton(User& u, int campo)
{
    const std::string nombre = "boton_" + std::to_string(campo);
    return u.text(nombre + "/" + nombre);
}

// The current field is recognised by its visible display.
bool actual(User& u, int campo)
{
    return u.visible("boton_" + std::to_string(campo) + "/display");
}

// Three fields are worked in turn: 10+5 stores 15, 20*2 stores 40, and -3 replaces 30. The third
// Enter falls on the last field, so the limits are checked and the dialog closes.
TEST_F(CalcDialog, EnterStoresEachFieldAndTheLastClosesAfterTheRangeCheck)
{
    Campos campos({10, 20, 30}, -100, 100);
    const uint16_t aceptado = campos.lanza(CIERTO, [](User& u) {
        EXPECT_TRUE(actual(u, 1));
        EXPECT_EQ(display(u, 1), "10");
        teclea(u, "+5\r"); // the field's value is the first operand
        EXPECT_TRUE(actual(u, 2));
        EXPECT_EQ(boton(u, 1), "15");
        teclea(u, "*2\r");
        teclea(u, "-3\r"); // a "-" typed first opens a negative entry
    });
    EXPECT_EQ(aceptado, CIERTO);
    EXPECT_EQ(campos.valor(0), 15);
    EXPECT_EQ(campos.valor(1), 40);
    EXPECT_EQ(campos.valor(2), -3);
}

TEST_F(CalcDialog, WithoutClosingEnterGoesRoundAndTheCloseControlAccepts)
{
    Campos campos({1, 2}, 0, 100);
    const uint16_t aceptado = campos.lanza(FALSO, [](User& u) {
        // Two Enters go through both fields and return to the first, as closing on the last one
        // was not asked for.
        teclea(u, "5\r");
        teclea(u, "6\r");
        EXPECT_TRUE(actual(u, 1));
        EXPECT_FALSE(actual(u, 2));
        u.close_window();
    });
    EXPECT_EQ(aceptado, CIERTO);
    EXPECT_EQ(campos.valor(0), 5);
    EXPECT_EQ(campos.valor(1), 6);
}

TEST_F(CalcDialog, AValueOutOfRangeKeepsTheDialogOpenOnItsField)
{
    Campos campos({1, 2}, 0, 100);
    const uint16_t aceptado = campos.lanza(CIERTO, [](User& u) {
        // Enter stores the 500 without complaint and moves on; the limits are checked when the
        // Enter on the last field tries to close. The dialog then returns to L1, the field at
        // fault.
        teclea(u, "500\r7");
        // The message is announced before the key that raises it, because it appears while that
        // key is being handled.
        u.expect_message("The value 'L1' must be between 0.00  and 100.00 .");
        teclea(u, "\r");
        EXPECT_TRUE(actual(u, 1));
        EXPECT_FALSE(actual(u, 2));
        u.press_escape();
    });
    EXPECT_EQ(aceptado, FALSO);
    // Escape drops the 500 and the 7, and both values are those given at the start.
    EXPECT_EQ(campos.valor(0), 1);
    EXPECT_EQ(campos.valor(1), 2);
}

TEST_F(CalcDialog, AFailedCalculationStoresNothingAndEnterStays)
{
    Campos campos({4}, 0, 100);
    const uint16_t aceptado = campos.lanza(CIERTO, [](User& u) {
        // With a single field a successful Enter would close the dialog; the division by zero
        // keeps it open, showing E and 0.
        teclea(u, "7/0\r");
        EXPECT_EQ(indicador(u, 1), "E");
        EXPECT_EQ(display(u, 1), "0");
        // Clears the error, after which closing the window accepts with the 4 the field started
        // with.
        teclea(u, "c");
        u.close_window();
    });
    EXPECT_EQ(aceptado, CIERTO);
    EXPECT_EQ(campos.valor(0), 4);
}

TEST_F(CalcDialog, LeavingAFieldCompletesItsOperation)
{
    Campos campos({0, 0}, 0, 100);
    campos.lanza(FALSO, [](User& u) {
        u.click("2");
        u.click("*");
        u.click("3");
        EXPECT_EQ(indicador(u, 1), "*");
        // Choosing another field acts on the first as Enter would: the pending 2*3 is worked out
        // and its button shows 6.
        u.click("boton_2/boton_2");
        EXPECT_EQ(boton(u, 1), "6");
        EXPECT_TRUE(actual(u, 2));
        u.press_escape();
    });
}

TEST_F(CalcDialog, TheInitialValueComesBackByKeyAndByButton)
{
    Campos campos({12.5, 3}, 0, 100);
    const uint16_t aceptado = campos.lanza(FALSO, [](User& u) {
        teclea(u, "99\r");
        u.click("boton_1/boton_1");
        EXPECT_EQ(display(u, 1), "99");
        // The value brought back is the one the dialog opened with, 12.5, and not the 99 stored
        // since.
        teclea(u, "v");
        EXPECT_EQ(display(u, 1), "12.5");
        teclea(u, "8\r");
        u.click("boton_1/boton_1");
        u.click("???");
        EXPECT_EQ(display(u, 1), "12.5");
        // The last Enter in this field stored 8, but closing takes what the display now shows,
        // 12.5.
        u.close_window();
    });
    EXPECT_EQ(aceptado, CIERTO);
    EXPECT_EQ(campos.valor(0), 12.5);
}

TEST_F(CalcDialog, TheMemoryLastsFromFieldToFieldAndDialogToDialog)
{
    Campos primera({7, 0}, 0, 100);
    primera.lanza(FALSO, [](User& u) {
        // The 7 goes from the first field's display into the memory and is recalled in the second
        // field.
        u.click("M+");
        u.click("boton_2/boton_2");
        u.click("MR");
        EXPECT_EQ(display(u, 2), "7");
        // Cancelling discards the fields but not the memory, on which the second dialog relies.
        u.press_escape();
    });
    Campos segunda({1}, 0, 100);
    segunda.lanza(FALSO, [](User& u) {
        teclea(u, "r");
        EXPECT_EQ(display(u, 1), "7");
        u.click("MC");
        u.click("MR");
        EXPECT_EQ(display(u, 1), "0");
        u.press_escape();
    });
}

TEST_F(CalcDialog, TheOpeningKeyGoesToTheFirstField)
{
    Campos campos({3}, 0, 100);
    campos.lanza(
        FALSO,
        [](User& u) {
            // The key starts a new entry in place of the 3, so the display shows 7 and not 37;
            // deleting that digit leaves 0.
            EXPECT_EQ(display(u, 1), "7");
            u.click("Retroceso");
            EXPECT_EQ(display(u, 1), "0");
            u.press_escape();
        },
        '7');
}

TEST_F(CalcDialog, LengthsAreShownInFeetUnderTheCustomarySystem)
{
    qzarconf_set_sistema_unidades_inglesas(CIERTO);
    // A foot is 0.3048 m, so the field shows 1; doubled, it comes back as 2 ft, or 0.6096 m.
    Campos campos({0.3048}, 0, 100);
    const uint16_t aceptado = campos.lanza(CIERTO, [](User& u) {
        EXPECT_EQ(display(u, 1), "1");
        teclea(u, "*2\r");
    });
    EXPECT_EQ(aceptado, CIERTO);
    EXPECT_NEAR(campos.valor(0), 0.6096, 1e-12);
}

// The environment's configuration wins over the system of units: the field
// shows the value rounded to the configuration's decimals, and what comes
// back is converted without rounding.
TEST_F(CalcDialog, TheEnvironmentsLengthUnitComesBeforeTheSystemOfUnits)
{
    qzarconf_set_sistema_unidades_inglesas(CIERTO);
    // 100 of this unit make a metre, and it is shown with 2 decimals.
    qzudcfgent_t* conf = qzudcfgent_crea(qzudcuso_crea_ex(u"cm", 100.0, 2, FALSO, 0, 0));
    qzudcfgent_set_conf_global_uds_entorno(conf);
    Campos campos({1.23456}, 0, 1000);
    const uint16_t aceptado = campos.lanza(CIERTO, [](User& u) {
        // 1.23456 m is 123.456 cm, shown as 123.46. The operation starts from the shown figure:
        // 246.92 cm return as 2.4692 m, where the unrounded length would have given 2.46912.
        EXPECT_EQ(display(u, 1), "123.46");
        teclea(u, "*2\r");
    });
    // The global setting has to let go of the configuration before it is destroyed.
    qzudcfgent_set_conf_global_uds_entorno(nullptr);
    qzudcfgent_destruye(&conf);
    EXPECT_EQ(aceptado, CIERTO);
    EXPECT_NEAR(campos.valor(0), 2.4692, 1e-12);
}

TEST_F(CalcDialog, CoordinatesGivenAreTheFieldsInOrder)
{
    double x = 5, y = 1.00000000004, z = 2;
    uint16_t resultado = FALSO;
    vktest::expect_dialog([](User& u) {
        // X is given as null and gets no field, so Y becomes the first field and Z the second.
        EXPECT_EQ(u.try_find("boton_3"), nullptr);
        EXPECT_EQ(display(u, 1), "1");
        // Enter stores 8 in Y and moves to Z; the Intro button accepts the 2 of Z unchanged and,
        // on the last field, closes.
        teclea(u, "8\r");
        u.click("Intro");
    });
    dpcalc_lanza_calculadora_introduccion_coordenadas(nullptr, u"X", nullptr, u"Y", &y, u"Z", &z, CIERTO, 0,
                                                      &resultado);
    EXPECT_EQ(resultado, CIERTO);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(z, 2);

    double solo = 1.23456789012;
    vktest::expect_dialog([](User& u) { u.press_escape(); });
    dpcalc_lanza_calculadora_introduccion_coordenadas(nullptr, u"X", &solo, u"Y", nullptr, u"Z", nullptr, CIERTO, 0,
                                                      &resultado);
    EXPECT_EQ(resultado, FALSO);
    EXPECT_EQ(solo, 1.23456789); // rounded even when not accepted
}

TEST_F(CalcDialog, AnOpeningValueOutsideItsLimitsIsAnInternalError)
{
    Campos campos({200}, 0, 100);
    // The dialog still opens after the error has been reported, so the script is needed to close
    // it.
    campos.lanza(FALSO, [](User& u) { u.press_escape(); });
    expect_internal_error("valor >= inicial && valor <= final");
}

} // namespace
