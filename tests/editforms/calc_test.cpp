// The calculator engine, fed key by key as the dialog feeds it.
#include "tests/driver/fixture.h"

#include "editforms/calc.h"

#include "platform/qzarstr.h"

#include <string>

using namespace vk::edit;

namespace {

// What the engine shows at one moment, copied into strings that need no freeing.
struct Pantalla
{
    std::string indicador;
    std::string texto;
};

// The engine is reached through free functions and keeps its state between calls, so each test has
// to start by resetting it.
class CalcEngine : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        reinicia();
    }

    /// A fresh engine with an empty memory.
    static void reinicia()
    {
        // An engine left in error ignores keys, so it is initialised before the memory key is
        // pressed. The memory survives calc_inicializa, hence the key, and the second call starts
        // the entry afresh after it.
        calc_inicializa();
        calc_pulsa_tecla(calc_tecla::memoria_borra);
        calc_inicializa();
    }

    /// Feeds every character; "\r" is Enter and "\b" Backspace.
    static Pantalla teclea(const std::string& teclas)
    {
        // The keys add to whatever state the engine is in, so successive calls continue one
        // sequence; call reinicia to begin another.
        for (char c : teclas)
            calc_pulsa_tecla(c);
        return pantalla();
    }

    static Pantalla pantalla()
    {
        // The two strings are handed over to the caller. They are copied into p before being
        // destroyed, which must happen on each call.
        char* indicador = nullptr;
        char* texto = nullptr;
        calc_dame_display(&indicador, &texto);
        Pantalla p{indicador, texto};
        qzarstr_destruye(&indicador);
        qzarstr_destruye(&texto);
        return p;
    }
};

TEST_F(CalcEngine, KeySequencesShowWhatTheStateMachineGives)
{
    // A key sequence typed into a fresh engine, with the display and the indicator expected after
    // its last key. The indicator is a space, the pending operator, or E for an error.
    struct Caso
    {
        const char* teclas;
        const char* display;
        const char* indicador;
    };
    // In "5+3\r-2=" Enter leaves 8 and the minus subtracts, giving 6, while after "=" the minus
    // opens the entry -2. In "2+5.*3=" the operator after the point replaces the pending plus, so
    // 5*3 gives 15. 99999999*999999999 is 99999998900000001, 17 digits, of which the leading 16
    // are shown beside the E.
    const Caso casos[] = {
        {"12+7=", "19", " "},
        {"100/8=", "12.5", " "},
        {"1/3=", "0.33333333333333", " "},
        {"2/3=", "0.66666666666667", " "},
        {"0.1+0.2=", "0.3", " "},
        {"12+", "12", "+"},
        // A "-" that opens the entry is a sign, after a digit it subtracts.
        {"-5", "-5", " "},
        {"-05", "-5", " "},
        {"5+-3=", "2", " "},
        {"5S", "-5", " "},
        {"5S3", "-53", " "},
        {"2**3=", "6", " "},
        {"3+4==", "7", " "},
        {"9-2\r", "7", " "},
        // Enter is no operator key, "=" is.
        {"5+3\r-2=", "6", " "},
        {"5+3=-2=", "-2", " "},
        // The point counts as an operator key.
        {"2+5.*3=", "15", " "},
        {"5.-3=", "-5.3", " "},
        {"5+3C4=", "9", " "},
        {"123\b", "12", " "},
        {"1.5\b", "1.", " "},
        {"1.5\b\b", "1", " "},
        {"12.", "12.", " "},
        {".5", "0.5", " "},
        // The decimals of an operand do not outlive its entry.
        {"1.5*1.5=", "2.25", " "},
        {"2.5*2=", "5", " "},
        // The minus sign takes a place of the display, not a digit.
        {"-1/3=", "-0.3333333333333", " "},
        {"1-4=/3=", "-1", " "},
        {"99999999*999999999=", "9999999890000000", "E"},
        {"7/0=", "0", "E"},
    };
    for (const Caso& c : casos) {
        // Without this the memory, the pending operator or an error of one case would reach the
        // next.
        reinicia();
        const Pantalla p = teclea(c.teclas);
        EXPECT_EQ(p.texto, c.display) << c.teclas;
        EXPECT_EQ(p.indicador, c.indicador) << c.teclas;
    }
}

TEST_F(CalcEngine, ErrorStateIgnoresKeysUntilCleared)
{
    teclea("7/0=");
    // Digits and operators are both dropped: neither the 45 nor the plus changes the 0 or the E.
    EXPECT_EQ(teclea("45+").texto, "0");
    EXPECT_EQ(pantalla().indicador, "E");
    const Pantalla despues = teclea("C");
    EXPECT_EQ(despues.indicador, " ");
    EXPECT_EQ(teclea("8").texto, "8");

    // The same error is left by the other way out, A instead of C, after which a whole operation
    // works again.
    reinicia();
    teclea("7/0=");
    EXPECT_EQ(teclea("A").indicador, " ");
    EXPECT_EQ(teclea("3+4=").texto, "7");
}

TEST_F(CalcEngine, ValuesThatAreNoFiniteNumberOverflow)
{
    calc_pon_valor(1e300);
    teclea("*1");
    calc_pon_valor(1e300);
    EXPECT_EQ(teclea("=").indicador, "E");
}

TEST_F(CalcEngine, DisplayHoldsFifteenTypedDigits)
{
    // Fifteen digits fill the display; the sixteenth, the 7 below, is dropped without an error and
    // without shifting the others.
    EXPECT_EQ(teclea("120000000000000").texto, "120000000000000");
    EXPECT_EQ(teclea("7").texto, "120000000000000");
}

TEST_F(CalcEngine, ValuesSetFromOutside)
{
    struct Caso
    {
        double valor;
        const char* display;
        const char* indicador;
    };
    // A value set from outside is shown under the same limits as a result: -1/3 gives up one
    // decimal to its sign, and 1e20 shows its leading 16 digits with the E.
    const Caso casos[] = {
        {2.5, "2.5", " "},
        {1234567.891, "1234567.891", " "},
        {-0.25, "-0.25", " "},
        {-1.0 / 3, "-0.3333333333333", " "},
        {1e20, "1000000000000000", "E"},
    };
    for (const Caso& c : casos) {
        reinicia();
        calc_pon_valor(c.valor);
        const Pantalla p = pantalla();
        EXPECT_EQ(p.texto, c.display) << c.valor;
        EXPECT_EQ(p.indicador, c.indicador) << c.valor;
    }
}

TEST_F(CalcEngine, MemoryOutlivesClearAllAndReset)
{
    // The 5 goes into the empty memory, A clears the entry but not the memory, and 7 plus the
    // recalled 5 gives 12.
    EXPECT_EQ(teclea("5>A7+R=").texto, "12");
    calc_inicializa();
    EXPECT_EQ(teclea("R+1=").texto, "6");
    // The display still holds 6 from the line above; taking it from the 5 in memory leaves -1. The
    // next line clears the memory, so 0+R gives 0.
    EXPECT_EQ(teclea("<R").texto, "-1");
    EXPECT_EQ(teclea("M0+R=").texto, "0");
    // Recalling inside an entry shows the memory as it is, not with the
    // decimals typed so far.
    reinicia();
    teclea("2>");
    // Two decimals have been typed when R is pressed, yet the memory must appear as 2 and not with
    // those decimals applied.
    EXPECT_EQ(teclea("1.55R").texto, "2");
}

TEST_F(CalcEngine, EntryInProgressAndValue)
{
    teclea("10");
    EXPECT_EQ(calc_hay_entrada_en_curso(), CIERTO);
    teclea("+5\r");
    EXPECT_EQ(calc_hay_entrada_en_curso(), FALSO);
    EXPECT_EQ(calc_dame_valor(), 15);
    // A pending operator alone counts as an entry in progress, even before a digit of the second
    // operand is typed.
    teclea("*");
    EXPECT_EQ(calc_hay_entrada_en_curso(), CIERTO);
}

TEST_F(CalcEngine, KeysOfTheCalculator)
{
    // The failing key is printed as a number because Enter and Backspace have no visible form.
    for (char c : std::string("0123456789.+-*/=S<>ACMR\r\b"))
        EXPECT_EQ(calc_es_tecla(c), CIERTO) << int(c);
    for (char c : std::string("VBx ,%"))
        EXPECT_EQ(calc_es_tecla(c), FALSO) << c;
    // The null character is tried apart, since the loops over std::string do not visit its
    // terminator.
    EXPECT_EQ(calc_es_tecla(0), FALSO);
    // The point is the unusual member of the operator keys, and Enter the unusual absence; the
    // sequences with "5." and "\r-2" above depend on it.
    EXPECT_EQ(esoper('.'), CIERTO);
    EXPECT_EQ(esoper(0), FALSO);
    EXPECT_EQ(esoper('\r'), FALSO);
}

} // namespace
