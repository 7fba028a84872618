// printf-style formatting into new texts.
#include "tests/driver/fixture.h"

#include "platform/qzarstr.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Formats values through the wide and the narrow formatter and compares the whole resulting text.
// Two helper templates stand between the tests and the library: they pass the arguments on, copy
// the new text into a standard string and free it, so no expectation has to manage memory. The
// cases cover text kinds, integer widths, floating styles, the locale, and formats that cannot be
// carried out.
class Formatting : public vktest::Fixture
{
};

// The text is copied before it is freed. A null result becomes "<null>", which differs from the
// "(null)" that the formatter writes for a null argument, so the two cannot be confused.
template <class... A>
std::u16string wide(const WCHAR* formato, A... argumentos)
{
    WCHAR* texto = copiaforu_nousar_formatea(formato, argumentos...);
    std::u16string r = texto != nullptr ? texto : u"<null>";
    widestr_nousar_destruye(&texto, "test", __LINE__);
    return r;
}

template <class... A>
std::string ansi(const char* formato, A... argumentos)
{
    char* texto = nousar_formatea(formato, argumentos...);
    std::string r = texto != nullptr ? texto : "<null>";
    qzarstr_destruye(&texto);
    return r;
}

TEST_F(Formatting, TextsOfEitherKindInAWideFormat)
{
    EXPECT_EQ(wide(u"El directorio %s no existe", u"/tmp/año"), u"El directorio /tmp/año no existe");
    EXPECT_EQ(wide(u"[%hs]", "año"), u"[año]");
    // In a wide format %S takes a narrow text, while %ls takes a wide one.
    EXPECT_EQ(wide(u"[%ls|%S]", u"w", "a"), u"[w|a]");
    EXPECT_EQ(wide(u"[%6s|%-6s|%.3s]", u"ab", u"cd", u"efghij"), u"[    ab|cd    |efg]");
    EXPECT_EQ(wide(u"[%c%c%hc]", int{u'ñ'}, int{u'x'}, int{'y'}), u"[ñxy]");
    EXPECT_EQ(wide(u"100%% %s", static_cast<const WCHAR*>(nullptr)), u"100% (null)");
    EXPECT_EQ(wide(u"plain"), u"plain");
}

TEST_F(Formatting, IntegersTakeTheirDeclaredWidths)
{
    // %lu is 32 bits: the value after it must still be read in its place.
    EXPECT_EQ(wide(u"%lu %d %u", uint32_t{4000000000u}, -7, 3u), u"4000000000 -7 3");
    EXPECT_EQ(wide(u"%llu|%lld", uint64_t{18446744073709551615u}, int64_t{-5}), u"18446744073709551615|-5");
    EXPECT_EQ(wide(u"%x|%X|%08x|%#x", 255u, 255u, 0xBEEFu, 16u), u"ff|FF|0000beef|0x10");
    // %*d takes two arguments, the width and then the value: 4 and 7 give three spaces and a 7.
    EXPECT_EQ(wide(u"[%5d|%-5d|%+d|%05d|%*d]", 42, 42, 42, -42, 4, 7), u"[   42|42   |+42|-0042|   7]");
    // Only the low 16 bits are kept: 65537 is 65536 + 1, so 1 is written.
    EXPECT_EQ(wide(u"%hu", 65537), u"1");
    EXPECT_EQ(wide(u"%I64u|%I32d|%zu", uint64_t{1} << 33, -1, size_t{9}), u"8589934592|-1|9");
}

TEST_F(Formatting, DoublesInEachStyle)
{
    // 2.5 lies exactly between 2 and 3, and %.0f goes to the even one, 2. In the same way, 0.25
    // with one decimal gives 0.2 below.
    EXPECT_EQ(wide(u"%f|%.2f|%.0f|%8.3f", 1.5, 3.14159, 2.5, -1.0), u"1.500000|3.14|2|  -1.000");
    EXPECT_EQ(wide(u"%g|%g|%g", 0.0001, 123456789.0, 2.5), u"0.0001|1.23457e+08|2.5");
    EXPECT_EQ(wide(u"%e|%.1E", 1234.5, 0.0), u"1.234500e+03|0.0E+00");
    EXPECT_EQ(wide(u"%.*f", 1, 0.25), u"0.2");
}

TEST_F(Formatting, NumbersUseAPointWhateverTheLocale)
{
    // A locale with a decimal comma, as the toolkit may set; made here when
    // the machine has none installed.
    const char* nombre = "de_DE.UTF-8";
    if (std::setlocale(LC_NUMERIC, nombre) == nullptr) {
        const auto dir = temp_dir() / "locales";
        std::filesystem::create_directories(dir);
        const std::string orden = "localedef -i de_DE -f UTF-8 '" + (dir / nombre).string() + "' >/dev/null 2>&1";
        if (std::system(orden.c_str()) != 0)
            GTEST_SKIP() << "no locale with a decimal comma can be set";
        // LOCPATH makes setlocale look in the directory where the locale was just built.
        setenv("LOCPATH", dir.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_NUMERIC, nombre), nullptr);
    }
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const std::u16string w = wide(u"%.2f %g %e", 1.5, 0.25, 2.0);
    const std::string a = ansi("%.1f", 7.5);
    // Both texts are already made, so the locale can go back to "C" before they are compared. It
    // is shared by the process, and a comma left behind would reach other tests.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(w, u"1.50 0.25 2.000000e+00");
    EXPECT_EQ(a, "7.5");
}

TEST_F(Formatting, AnsiFormatsTakeAnsiTexts)
{
    EXPECT_EQ(ansi("%s=%d (%ls) %c%%", "año", 3, u"ñu", 'z'), "año=3 (ñu) z%");
    EXPECT_EQ(ansi("%lu/%llu/%.3f", uint32_t{7}, uint64_t{1} << 40, 0.5), "7/1099511627776/0.500");
}

TEST_F(Formatting, AnUnknownConversionIsReportedAndWrittenAsIs)
{
    // After the unknown %y no further conversion is made: %s is left as written, although an
    // argument was passed for it.
    EXPECT_EQ(wide(u"a %d %y %s", 1, u"x"), u"a 1 %y %s");
    expect_internal_error("conversion");
    EXPECT_EQ(ansi("%n", nullptr), "%n");
    expect_internal_error("conversion");
    EXPECT_EQ(copiaforu_nousar_formatea(nullptr), nullptr);
    expect_internal_error("formato");
}

} // namespace
