// Owned texts and printf-style formatting.
//
// The formatter parses the format itself so that `%s` can mean a wide text
// in a wide format and `%lu` can mean 32 bits, as the library's formats
// expect. Each number is then printed by the C library under the C locale,
// because the process locale (which the toolkit sets) would print a comma
// for the decimal point in some languages.
#include "platform/qzarstr.h"

#include "host/base/interno.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>
#include <type_traits>

namespace {

// Copies, compares, searches, converts and formats texts, wide and narrow. The two printf-style
// functions start a va_list and give it to a Formateador, which walks the format once, takes each
// argument as its conversion is met, and collects the output that is then copied for the caller.
// Numbers read from text go through lee_numero, which rewrites them in plain ASCII first. Results
// returned as non-const pointers are allocated through vk_host and go back through one of the
// destroy functions here, which also null the caller's pointer.
constexpr const char* vk_host_modulo = "qzarstr (host)";

// Wrapped so that the va_list can be passed by reference whatever its type.
struct Argumentos
{
    va_list lista;
};

locale_t locale_c()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

template <class T>
std::string imprime_numero(const std::string& especificacion, T valor)
{
    // uselocale changes only the calling thread; the earlier locale is put back before returning.
    const locale_t anterior = uselocale(locale_c());
    std::string salida(32, '\0');
    int n = std::snprintf(salida.data(), salida.size(), especificacion.c_str(), valor);
    // snprintf returns the length it needed, without the terminator: "%40d" gives 40, so the
    // buffer grows to 41 bytes and the number is printed again. valor was already taken from the
    // argument list, so the second print consumes nothing.
    if (n >= 0 && static_cast<size_t>(n) >= salida.size()) {
        salida.resize(static_cast<size_t>(n) + 1);
        n = std::snprintf(salida.data(), salida.size(), especificacion.c_str(), valor);
    }
    uselocale(anterior);
    salida.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return salida;
}

enum class Largo { normal, hh, h, l, ll, L, z, w };

struct Especificacion
{
    std::string banderas;
    int ancho = -1;
    int precision = -1;
    Largo largo = Largo::normal;
    char conversion = 0;

    // The conversion as the C library reads it; 32-bit `l` values are
    // passed as int, so the modifier is dropped.
    std::string para_printf(const char* modificador) const
    {
        // Rebuilt from the parsed parts, so a width given as * is written out as a number and
        // snprintf needs no extra argument.
        std::string s(1, '%');
        s.append(banderas);
        if (ancho >= 0)
            s.append(std::to_string(ancho));
        if (precision >= 0) {
            s.push_back('.');
            s.append(std::to_string(precision));
        }
        s.append(modificador);
        s.push_back(conversion);
        return s;
    }
};

// C is the kind of the output: char16_t for wide formats, char for ANSI ones.
template <class C>
class Formateador
{
public:
    using Texto = std::basic_string<C>;

    Formateador(const C* formato, Argumentos& argumentos) : cursor_(formato), args_(argumentos) {}

    Texto formatea()
    {
        while (*cursor_ != 0) {
            if (*cursor_ != C('%')) {
                salida_.push_back(*cursor_++);
                continue;
            }
            // Kept at the percent sign, so an unknown conversion is written out whole from there.
            const C* inicio = cursor_++;
            if (!especificacion()) {
                // The arguments can no longer be matched: the rest goes out as written.
                error_interno("a conversion of the format that the formatter does not know", vk_host_modulo, __LINE__,
                              0);
                salida_.append(inicio);
                break;
            }
        }
        return std::move(salida_);
    }

private:
    bool es(char c) const { return *cursor_ == C(c); }

    // A * takes an int from the arguments, before the value itself. Without digits the result is
    // 0, so "%.f" means a precision of 0.
    int entero_o_asterisco()
    {
        if (es('*')) {
            ++cursor_;
            return va_arg(args_.lista, int);
        }
        int n = 0;
        while (*cursor_ >= C('0') && *cursor_ <= C('9'))
            n = n * 10 + static_cast<int>(*cursor_++ - C('0'));
        return n;
    }

    bool especificacion()
    {
        Especificacion e;
        // Zero is read here as a flag, which is why a width can only start with 1 to 9: "%05d" is
        // flag 0 and width 5.
        while (es('-') || es('+') || es(' ') || es('#') || es('0'))
            e.banderas.push_back(static_cast<char>(*cursor_++));
        if (es('*') || (*cursor_ >= C('1') && *cursor_ <= C('9'))) {
            e.ancho = entero_o_asterisco();
            // As in C, a negative width from * means left alignment: -6 becomes the flag - and a
            // width of 6.
            if (e.ancho < 0) {
                e.banderas.push_back('-');
                e.ancho = -e.ancho;
            }
        }
        if (es('.')) {
            ++cursor_;
            e.precision = entero_o_asterisco();
            if (e.precision < 0)
                e.precision = -1;
        }
        e.largo = largo();
        // Anything outside ASCII is refused before the cast to char, which would cut U+0164 down
        // to 0x64 and take it for d. A zero means the format ended early; the cursor must not pass
        // it. The unsigned type keeps negative chars above 0x7F.
        const auto codigo = static_cast<std::make_unsigned_t<C>>(*cursor_);
        if (codigo == 0 || codigo > 0x7F)
            return false;
        e.conversion = static_cast<char>(*cursor_++);
        return convierte(e);
    }

    Largo largo()
    {
        const auto sigue = [this](const char* texto) {
            size_t n = 0;
            while (texto[n] != 0 && cursor_[n] == C(texto[n]))
                ++n;
            if (texto[n] != 0)
                return false;
            cursor_ += n;
            return true;
        };
        // Longer prefixes are tried before their own beginnings: with "h" first, "hhd" would leave
        // an h as the conversion. I64 and I32 likewise come before I.
        if (sigue("hh"))
            return Largo::hh;
        if (sigue("h"))
            return Largo::h;
        if (sigue("ll") || sigue("I64") || sigue("j"))
            return Largo::ll;
        if (sigue("l"))
            return Largo::l;
        if (sigue("L"))
            return Largo::L;
        if (sigue("I32"))
            return Largo::normal;
        if (sigue("z") || sigue("t") || sigue("I"))
            return Largo::z;
        if (sigue("w"))
            return Largo::w;
        return Largo::normal;
    }

    bool convierte(const Especificacion& e)
    {
        switch (e.conversion) {
        case '%': salida_.push_back(C('%')); return true;
        case 'd':
        case 'i': return entero(e, true);
        case 'u':
        case 'o':
        case 'x':
        case 'X': return entero(e, false);
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (e.largo == Largo::L)
                anade_ascii(imprime_numero(e.para_printf("L"), va_arg(args_.lista, long double)));
            else
                anade_ascii(imprime_numero(e.para_printf(""), va_arg(args_.lista, double)));
            return true;
        case 'p': anade_ascii(imprime_numero(e.para_printf(""), va_arg(args_.lista, void*))); return true;
        case 's': return texto(e, false);
        case 'S': return texto(e, true);
        case 'c': return caracter(e, false);
        case 'C': return caracter(e, true);
        default: return false;
        }
    }

    bool entero(const Especificacion& e, bool con_signo)
    {
        // Values narrower than int arrive promoted to int; the modifier makes the C library narrow
        // them again, so "%hhd" of 300 prints 44.
        const char* modificador = e.largo == Largo::hh ? "hh" : e.largo == Largo::h ? "h" : "";
        // These lengths are read as 64 bits. The type given to va_arg must match what the caller
        // passed, or the arguments after it are misread.
        if (e.largo == Largo::ll || e.largo == Largo::z) {
            if (con_signo)
                anade_ascii(imprime_numero(e.para_printf("ll"), va_arg(args_.lista, long long)));
            else
                anade_ascii(imprime_numero(e.para_printf("ll"), va_arg(args_.lista, unsigned long long)));
        } else if (con_signo) {
            anade_ascii(imprime_numero(e.para_printf(modificador), va_arg(args_.lista, int)));
        } else {
            anade_ascii(imprime_numero(e.para_printf(modificador), va_arg(args_.lista, unsigned int)));
        }
        return true;
    }

    // Which kind of text a conversion takes: the output's own unless `h`
    // names ANSI or `l`/`w` names wide; `S` and `C` name the other kind.
    bool pide_wide(const Especificacion& e, bool contrario) const
    {
        constexpr bool salida_wide = std::is_same_v<C, char16_t>;
        if (e.largo == Largo::h)
            return false;
        if (e.largo == Largo::l || e.largo == Largo::w)
            return true;
        return contrario ? !salida_wide : salida_wide;
    }

    bool texto(const Especificacion& e, bool contrario)
    {
        // The precision is applied after conversion and counts units of the output. The argument
        // is read up to its terminator first, so it needs one even with a precision.
        const size_t maximo = e.precision < 0 ? std::string::npos : static_cast<size_t>(e.precision);
        Texto t;
        if (pide_wide(e, contrario)) {
            const auto* w = va_arg(args_.lista, const WCHAR*);
            std::u16string_view vista = w == nullptr ? u"(null)" : w;
            t = desde(vista);
        } else {
            const auto* a = va_arg(args_.lista, const char*);
            std::string_view vista = a == nullptr ? "(null)" : a;
            t = desde(vista);
        }
        if (t.size() > maximo)
            t.resize(maximo);
        rellena(std::move(t), e);
        return true;
    }

    bool caracter(const Especificacion& e, bool contrario)
    {
        const int valor = va_arg(args_.lista, int);
        if (pide_wide(e, contrario)) {
            const auto c = static_cast<char16_t>(valor);
            rellena(desde(std::u16string_view(&c, 1)), e);
        } else {
            const auto c = static_cast<char>(valor);
            rellena(desde(std::string_view(&c, 1)), e);
        }
        return true;
    }

    static Texto desde(std::u16string_view t)
    {
        if constexpr (std::is_same_v<C, char16_t>)
            return Texto(t);
        else
            return vk_host::utf16_a_utf8(t);
    }

    static Texto desde(std::string_view t)
    {
        if constexpr (std::is_same_v<C, char16_t>)
            return vk_host::utf8_a_utf16(t);
        else
            return Texto(t);
    }

    void rellena(Texto t, const Especificacion& e)
    {
        // Texts are padded with blanks only, even with the 0 flag: "%5s" of abc gives two blanks
        // and abc, "%-5s" gives abc and two blanks.
        const size_t ancho = e.ancho < 0 ? 0 : static_cast<size_t>(e.ancho);
        if (t.size() >= ancho) {
            salida_ += t;
        } else if (e.banderas.find('-') != std::string::npos) {
            salida_ += t;
            salida_.append(ancho - t.size(), C(' '));
        } else {
            salida_.append(ancho - t.size(), C(' '));
            salida_ += t;
        }
    }

    void anade_ascii(const std::string& numero)
    {
        for (const char c : numero)
            salida_.push_back(C(c));
    }

    const C* cursor_;
    Argumentos& args_;
    Texto salida_;
};

} // namespace

WCHAR* widestr_nousar_copia(const WCHAR* texto, const char*, int)
{
    return texto == nullptr ? nullptr : vk_host::copia_wide(texto);
}

// Takes the address of the pointer so that it can be nulled, which keeps a second call from
// releasing the same block. modulo and linea are the caller's, for the error report.
void widestr_nousar_destruye(WCHAR** texto, const char* modulo, int linea)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", modulo, linea, 0);
        return;
    }
    vk_host::libera(*texto, modulo, linea);
    *texto = nullptr;
}

void widestr_nousar_reemplaza_todas_cadenas(WCHAR** texto, const WCHAR* buscada, const WCHAR* nueva)
{
    VK_HOST_REQUIRE_OR(texto != nullptr, );
    // An empty buscada would match at the same place forever, so it is turned away with the null
    // cases.
    if (*texto == nullptr || buscada == nullptr || buscada[0] == 0)
        return;
    const std::u16string_view patron(buscada);
    const std::u16string_view sustituto = nueva != nullptr ? std::u16string_view(nueva) : std::u16string_view();
    const std::u16string_view original(*texto);
    std::u16string resultado;
    size_t desde = 0;
    // The search goes on after the match in the original, not in the result, so replacing a with
    // aa ends: aXa becomes aaXaa.
    for (size_t p = original.find(patron); p != std::u16string_view::npos; p = original.find(patron, desde)) {
        resultado.append(original.substr(desde, p - desde));
        resultado.append(sustituto);
        desde = p + patron.size();
    }
    resultado.append(original.substr(desde));
    // original is a view of the old text, and nueva may point into it too, so the block is freed
    // only once resultado is complete. It is replaced even when nothing matched, so older pointers
    // into it are dead.
    vk_host::libera(*texto, vk_host_modulo, __LINE__);
    *texto = vk_host::copia_wide(resultado);
}

WCHAR* widestr_nousar_copia_opcional(const WCHAR* texto, const char* modulo, int linea)
{
    return widestr_nousar_copia(texto, modulo, linea);
}

void widestr_fun_destruye(void** texto)
{
    VK_HOST_REQUIRE_OR(texto != nullptr, );
    vk_host::libera(*texto, vk_host_modulo, __LINE__);
    *texto = nullptr;
}

WCHAR* widestr_nousar_abrevia_cadena_con_puntos(const WCHAR* texto, size_t maximo, uint32_t)
{
    if (texto == nullptr)
        return nullptr;
    const std::u16string_view t(texto);
    if (t.size() <= maximo)
        return vk_host::copia_wide(t);
    constexpr std::u16string_view puntos = u"...";
    // The dots count toward maximo: 15 units cut to 10 keep 7 plus the dots, while a maximo of 2
    // leaves only two dots.
    size_t corte = maximo > puntos.size() ? maximo - puntos.size() : 0;
    // A surrogate pair is never split.
    if (corte > 0 && corte < t.size() && t[corte] >= 0xDC00 && t[corte] <= 0xDFFF)
        --corte;
    std::u16string corto(t.substr(0, corte));
    corto.append(puntos.substr(0, std::min(puntos.size(), maximo)));
    return vk_host::copia_wide(corto);
}

qzbool widestr_nousar_hay_texto(const WCHAR* texto)
{
    return texto != nullptr && texto[0] != 0 ? CIERTO : FALSO;
}

// Null and empty texts count as blank, since the loop then finds nothing to refuse.
qzbool widestr_nousar_es_cadena_en_blanco(const WCHAR* texto)
{
    for (const WCHAR* c = texto; c != nullptr && *c != 0; ++c)
        if (*c != u' ' && *c != u'\t' && *c != u'\r' && *c != u'\n')
            return FALSO;
    return CIERTO;
}

size_t widestr_longitud(const WCHAR* texto)
{
    return texto == nullptr ? 0 : std::char_traits<WCHAR>::length(texto);
}

// Null equals only null; it differs from an empty text.
qzbool widestr_iguales(const WCHAR* a, const WCHAR* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? CIERTO : FALSO;
    return std::u16string_view(a) == std::u16string_view(b) ? CIERTO : FALSO;
}

// The loop does not stop at a terminator, so both texts must hold n units; the whole-text
// comparison below makes sure by comparing the lengths first. Folding is skipped for units already
// equal.
qzbool widestr_nousar_iguales_may_o_min_n(const WCHAR* a, const WCHAR* b, size_t n)
{
    VK_HOST_REQUIRE_OR(n == 0 || (a != nullptr && b != nullptr), FALSO);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i] && vk_host::pliega_mayusculas(a[i]) != vk_host::pliega_mayusculas(b[i]))
            return FALSO;
    return CIERTO;
}

qzbool widestr_nousar_cadenas_iguales_may_o_min(const WCHAR* a, const WCHAR* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? CIERTO : FALSO;
    const size_t n = widestr_longitud(a);
    return n == widestr_longitud(b) ? widestr_nousar_iguales_may_o_min_n(a, b, n) : FALSO;
}

WCHAR widestr_convertir_caracter_a_mayusculas(WCHAR c)
{
    // In Latin-1 the small letters lie 0x20 above the capitals: 0xE9 becomes 0xC9. 0xF7 is the
    // division sign, and 0xDF and 0xFF stay as they are because their capitals are not at that
    // distance.
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<WCHAR>(c - 0x20);
    return c;
}

char* cad_copia_cadena(const char* texto)
{
    return texto == nullptr ? nullptr : vk_host::copia_ansi(texto);
}

void qzarstr_destruye(char** texto)
{
    VK_HOST_REQUIRE_OR(texto != nullptr, );
    vk_host::libera(*texto, vk_host_modulo, __LINE__);
    *texto = nullptr;
}

// Each conversion must match the type of its argument, as nothing here checks them. A null format
// returns null; otherwise the caller owns the copy.
WCHAR* copiaforu_nousar_formatea(const WCHAR* formato, ...)
{
    VK_HOST_REQUIRE_OR(formato != nullptr, nullptr);
    Argumentos argumentos;
    va_start(argumentos.lista, formato);
    const auto texto = Formateador<char16_t>(formato, argumentos).formatea();
    va_end(argumentos.lista);
    return vk_host::copia_wide(texto);
}

char* nousar_formatea(const char* formato, ...)
{
    VK_HOST_REQUIRE_OR(formato != nullptr, nullptr);
    Argumentos argumentos;
    va_start(argumentos.lista, formato);
    const auto texto = Formateador<char>(formato, argumentos).formatea();
    va_end(argumentos.lista);
    return vk_host::copia_ansi(texto);
}

// Returns how many units were read, leading blanks included, or 0 if there is no number, in which
// case valor is left as it was. Text after the number is not an error: u"12 kg" gives 12 and
// returns 2.
size_t vk_host::lee_numero(std::u16string_view texto, bool con_decimales, double& valor)
{
    size_t i = 0;
    while (i < texto.size() && (texto[i] == u' ' || texto[i] == u'\t'))
        ++i;
    std::string ascii;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-'))
        ascii.push_back(static_cast<char>(texto[i++]));
    const auto es_digito = [&](size_t j) { return j < texto.size() && texto[j] >= u'0' && texto[j] <= u'9'; };
    size_t digitos = 0;
    while (es_digito(i)) {
        ascii.push_back(static_cast<char>(texto[i++]));
        ++digitos;
    }
    // Comma and point both open the decimals and are written as a point: u"1,5" is read as 1.5. A
    // lone separator without a digit on either side is not taken.
    if (con_decimales && i < texto.size() && (texto[i] == u'.' || texto[i] == u',')) {
        size_t j = i + 1;
        std::string decimales;
        while (es_digito(j))
            decimales.push_back(static_cast<char>(texto[j++]));
        if (digitos > 0 || !decimales.empty()) {
            ascii += '.' + decimales;
            digitos += decimales.size();
            i = j;
        }
    }
    if (digitos == 0)
        return 0;
    // The exponent is taken only if it has a digit; u"3em" yields 3 and returns 1, leaving the e
    // to the caller.
    if (con_decimales && i < texto.size() && (texto[i] == u'e' || texto[i] == u'E')) {
        size_t j = i + 1;
        std::string exponente = "e";
        if (j < texto.size() && (texto[j] == u'+' || texto[j] == u'-'))
            exponente.push_back(static_cast<char>(texto[j++]));
        if (es_digito(j)) {
            while (es_digito(j))
                exponente.push_back(static_cast<char>(texto[j++]));
            ascii += exponente;
            i = j;
        }
    }
    // from_chars does not accept a plus sign, so it is stepped over.
    const char* inicio = ascii.c_str() + (ascii[0] == '+' ? 1 : 0);
    const auto [fin, error] = std::from_chars(inicio, ascii.c_str() + ascii.size(), valor);
    // Out of range leaves the value alone: the C library's reading rounds to
    // the nearest double instead, infinity above the largest and a subnormal
    // or zero below the smallest, as a portable number file may hold.
    if (error == std::errc::result_out_of_range)
        valor = strtod_l(ascii.c_str(), nullptr, locale_c());
    (void)fin;
    return i;
}

double widestr_nousar_atof(const WCHAR* texto)
{
    double valor = 0;
    if (texto == nullptr || vk_host::lee_numero(texto, true, valor) == 0)
        return 0;
    return valor;
}

// Fractions are not read, so u"3.7" gives 3; negative numbers give 0, and anything above
// 4294967295 gives that maximum. The limit is tested before the cast, because converting an
// out-of-range double to an integer is undefined.
uint32_t widestr_nousar_atoul(const WCHAR* texto)
{
    double valor = 0;
    if (texto == nullptr || vk_host::lee_numero(texto, false, valor) == 0 || !(valor > 0))
        return 0;
    return valor > 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(valor);
}

// Null sorts before any text. The texts are compared by whole code points after folding, and when
// one is the beginning of the other the shorter comes first.
int widestr_nousar_compara(const WCHAR* a, const WCHAR* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    const std::u32string x = vk_host::utf8_a_utf32(vk_host::utf16_a_utf8(a));
    const std::u32string y = vk_host::utf8_a_utf32(vk_host::utf16_a_utf8(b));
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        const char32_t p = vk_host::pliega_mayusculas(x[i]), q = vk_host::pliega_mayusculas(y[i]);
        if (p != q)
            return p < q ? -1 : 1;
    }
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

int widestr_nousar_compara_distinguiendo_may_y_min(const WCHAR* a, const WCHAR* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    // This compares 16-bit units, so a character above U+FFFF, stored as surrogates from 0xD800,
    // sorts before U+FF21, unlike in the folding comparison.
    const int r = std::u16string_view(a).compare(std::u16string_view(b));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int cad_cadenas_compara(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    const int r = std::strcmp(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

qzbool widestr_nousar_es_subcadena_final_may_o_min(const WCHAR* texto, const WCHAR* final)
{
    if (texto == nullptr || final == nullptr)
        return FALSO;
    const auto pliega = [](const WCHAR* t) {
        std::u32string s = vk_host::utf8_a_utf32(vk_host::utf16_a_utf8(t));
        for (char32_t& c : s)
            c = vk_host::pliega_mayusculas(c);
        return s;
    };
    // Both are folded as code points, so lengths and offsets refer to the folded texts. An empty
    // final matches every text.
    const std::u32string a = pliega(texto), b = pliega(final);
    return a.size() >= b.size() && a.compare(a.size() - b.size(), b.size(), b) == 0 ? CIERTO : FALSO;
}

// Folding for searches.

namespace {

// The plain letter of each accented letter of Latin-1 (from U+00C0) and of
// Latin Extended-A (from U+0100); '*' keeps the letter as it is.
constexpr std::u16string_view sin_acento_latin1 = u"AAAAAA*CEEEEIIIIDNOOOOO*OUUUUY**aaaaaa*ceeeeiiiidnooooo*ouuuuy*y";
constexpr std::u16string_view sin_acento_latin_a =
    u"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKk*LlLlLlLlLlNnNnNnn**OoOoOo**RrRrRrSsSsSsSsTtTtTt"
    u"UuUuUuUuUuUuWwYyYZzZzZzs";
// The tables are indexed by c - 0xC0 and c - 0x100, so a missing or extra letter would shift the
// rest; the sizes are checked when compiling.
static_assert(sin_acento_latin1.size() == 0x40 && sin_acento_latin_a.size() == 0x80);

bool es_acento_combinado(char16_t c)
{
    return c >= 0x300 && c <= 0x36F;
}

char16_t letra_sin_acento(char16_t c)
{
    // The start value * also covers letters outside both tables, which come back unchanged. 0xE9
    // has index 41 in the first table, which holds e.
    char16_t plana = u'*';
    if (c >= 0xC0 && c < 0x100)
        plana = sin_acento_latin1[c - 0xC0];
    else if (c >= 0x100 && c < 0x180)
        plana = sin_acento_latin_a[c - 0x100];
    return plana == u'*' ? c : plana;
}

} // namespace

qzbool widestr_nousar_cadenas_iguales(const WCHAR* a, const WCHAR* b, const char*, int)
{
    return widestr_iguales(a, b);
}

void widestr_nousar_convertir_a_minusculas(WCHAR* texto, const char*, int)
{
    if (texto == nullptr)
        return;
    // Surrogate halves are left alone, since half a character has no case. Folding is done in
    // place, one unit for one.
    for (WCHAR* c = texto; *c != 0; ++c)
        if (*c < 0xD800 || *c > 0xDFFF)
            *c = static_cast<WCHAR>(vk_host::pliega_mayusculas(*c));
}

void widestr_nousar_convertir_cadena_sin_acentos(WCHAR* texto, const char*, int)
{
    if (texto == nullptr)
        return;
    // destino never gets ahead of c, so the text can be rewritten in place; an e followed by
    // U+0301 shrinks to e alone.
    WCHAR* destino = texto;
    for (const WCHAR* c = texto; *c != 0; ++c)
        if (!es_acento_combinado(*c))
            *destino++ = letra_sin_acento(*c);
    *destino = 0;
}

qzbool widestr_nousar_es_subcadena(const WCHAR* texto, const WCHAR* subcadena, const char*, int)
{
    if (texto == nullptr || subcadena == nullptr)
        return FALSO;
    return std::u16string_view(texto).find(subcadena) != std::u16string_view::npos ? CIERTO : FALSO;
}

// longitud is a minimum: a longer text is copied uncut.
WCHAR* widestr_nousar_pad_cadena(const WCHAR* texto, uint32_t longitud, const char*, int)
{
    if (texto == nullptr)
        return nullptr;
    std::u16string t(texto);
    if (t.size() < longitud)
        t.append(longitud - t.size(), u' ');
    return vk_host::copia_wide(t);
}
