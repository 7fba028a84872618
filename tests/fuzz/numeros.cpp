// Numbers typed into the edits that read them: a length in a unit use with
// a range, the scientific edit, the mantissa and exponent panel and the
// address edit. The first byte chooses the edit; the rest, as UTF-8, is
// typed into it and the dialog accepted. A refused text keeps the dialog
// open and the caller's variable as it was; an accepted one writes a finite
// value within the range, or a valid address. The same text is also read by
// the base layer's number reading and by the unit use's, which takes one
// sign and a plain decimal, nothing else.
#include "tests/fuzz/fuzz.h"

#include "editforms/edit_interno.h"
#include "editforms/pnlcomip.h"
#include "vormika/editmanexp.h"
#include "vormika/pnlcomip.h"
#include "vormika/pnmantiexp.h"
#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <locale.h>
#include <regex>

using namespace vk::edit;

namespace {

constexpr double minimo = -10, maximo = 10;

uso_unidad_t* uso = nullptr;

Panel_t* con(Componente_t* comp)
{
    Panel_t* p = panel_crea("p");
    panel_anade(p, comp);
    return p;
}

// Ctrl+A, Delete and the text, then the field is left, as a person would.
void escribe(Dialogo_t* d, const char* nombre, const std::u16string& texto)
{
    Componente_t* c = vkfuzz::busca(d, nombre);
    VKFUZZ_CHECK(c != nullptr);
    vkfuzz::tecla(c, Qt::Key_A, Qt::ControlModifier);
    vkfuzz::tecla(c, Qt::Key_Delete);
    vkfuzz::teclea(c, texto);
    comp_setFoco(c);
}

// The reading the unit use promises: blanks around one number of digits with
// a point or a comma, an optional sign before it.
bool es_decimal(const std::u16string& texto, double& valor)
{
    std::string a;
    for (const char16_t c : texto) {
        if (c > 0x7F)
            return false;
        a.push_back(c == u',' ? '.' : static_cast<char>(c));
    }
    const size_t i = a.find_first_not_of(' '), f = a.find_last_not_of(' ');
    if (i == std::string::npos)
        return false;
    a = a.substr(i, f - i + 1);
    const size_t cifras = a.front() == '+' || a.front() == '-' ? 1 : 0;
    if (a.find_first_not_of("0123456789.", cifras) != std::string::npos ||
        a.find_first_of("0123456789") == std::string::npos || std::count(a.begin(), a.end(), '.') > 1)
        return false;
    const char* inicio = a.data() + (a.front() == '+' ? 1 : 0);
    return std::from_chars(inicio, a.data() + a.size(), valor).ec == std::errc();
}

// The base layer's reading of a number typed anywhere (lists, matrices,
// the scientific edit): blanks around one decimal, with a point or a comma
// and an exponent, is a number when it is finite, and reads as the nearest
// double, as the C library reads it; a value below the smallest double is
// the nearest one, not infinity.
void comprueba_lectura_de_numero(const std::u16string& texto)
{
    std::string a;
    for (const char16_t c : texto)
        a.push_back(c > 0x7F ? '?' : c == u',' ? '.' : static_cast<char>(c));
    static const std::regex numero(R"([ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*)");
    if (!std::regex_match(a, numero) || a.size() != texto.size())
        return;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const double esperado = strtod_l(a.c_str(), nullptr, c);
    VKFUZZ_CHECK((num_EsNumeroReal_u(texto.c_str()) == CIERTO) == std::isfinite(esperado));
    if (std::isfinite(esperado))
        VKFUZZ_CHECK(widestr_nousar_atof(texto.c_str()) == esperado);
}

void comprueba_lectura_de_uso(const std::u16string& texto)
{
    double valor = 12345;
    double esperado = 0;
    const bool leido = qzudcuso_valida_texto_numero(uso, texto.c_str(), &valor) == CIERTO;
    const bool decimal = es_decimal(texto, esperado) && std::isfinite(esperado);
    VKFUZZ_CHECK(leido == (decimal && esperado >= minimo - 1e-8 && esperado <= maximo + 1e-8));
    VKFUZZ_CHECK(leido ? valor == esperado : valor == 12345);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    uso = qzudcuso_crea(vk_unidad::metros, 2, CIERTO, minimo, maximo);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    if (tamanyo == 0 || tamanyo > 64)
        return 0;
    const QString q = QString::fromUtf8(reinterpret_cast<const char*>(datos + 1), static_cast<qsizetype>(tamanyo - 1));
    const std::u16string texto(q.toStdU16String().c_str());
    const uint64_t bloques = qzarspy_bloques_vivos();
    comprueba_lectura_de_numero(texto);
    comprueba_lectura_de_uso(texto);

    constexpr double inicial = 1.25;
    double valor = inicial;
    switch (datos[0] % 4) {
    case 0: {
        i_edit_t* edit = pnpanel_nousar_ed_double_udc_u("luz", u"Luz", &valor, uso, 0, CIERTO, nullptr);
        Panel_t* panel = con(pnpanel_ed_get_comp_edicion_principal(edit));
        comp_destruyeDato(panel_getComp(panel), i_tag_edit, edit, &destruye_edit_erased);
        if (vkfuzz::en_dialogo(panel, [&](Dialogo_t* d) { escribe(d, "luz", texto); }))
            VKFUZZ_CHECK(std::isfinite(valor) && valor >= minimo - 0.005 && valor <= maximo + 0.005);
        else
            VKFUZZ_CHECK(valor == inicial);
        break;
    }
    case 1:
        // The scientific edit refuses no text: what it writes is whatever the
        // conversion makes of it.
        VKFUZZ_CHECK(vkfuzz::en_dialogo(con(editmanexp_crea("cientifico", &valor, 12, 2, nullptr)),
                                        [&](Dialogo_t* d) { escribe(d, "cientifico", texto); }));
        VKFUZZ_CHECK(!std::isnan(valor));
        break;
    case 2: {
        // The text is the mantissa and, after a '|', the exponent.
        const size_t barra = texto.find(u'|');
        const std::u16string mantisa = texto.substr(0, barra);
        const std::u16string exponente = barra == std::u16string::npos ? u"0" : texto.substr(barra + 1);
        if (vkfuzz::en_dialogo(pnmantiexp_panel_mantisa_y_exponente(&valor, minimo, maximo, u"m", u"Valor"),
                               [&](Dialogo_t* d) {
                                   escribe(d, "mantisa", mantisa);
                                   escribe(d, "exponente", exponente);
                               }))
            VKFUZZ_CHECK(std::isfinite(valor) && valor >= minimo && valor <= maximo);
        else
            VKFUZZ_CHECK(valor == inicial);
        break;
    }
    default: {
        WCHAR* ip = widestr_nousar_copia(u"10.0.0.1", "fuzz", __LINE__);
        if (vkfuzz::en_dialogo(con(pnlcomip_edit_ip_u(&ip)), [&](Dialogo_t* d) { escribe(d, "comp_ip", texto); })) {
            VKFUZZ_CHECK(i_es_una_direccion_ip_valida_u(ip) == CIERTO);
        } else {
            VKFUZZ_CHECK(std::u16string(ip) == u"10.0.0.1");
        }
        widestr_nousar_destruye(&ip, "fuzz", __LINE__);
        break;
    }
    }
    VKFUZZ_CHECK(vkfuzz::sin_errores());
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
