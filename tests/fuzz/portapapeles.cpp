// The clipboard rows a list pastes: any UTF-16 text (lone surrogates and
// byte-order marks included) pasted from the first cell of a list of names
// and weights from 0 to 10. Each field reaches its cell through the cell's
// test: a name is taken as it stands, a weight only when it is a number in
// range; the first refused value stops the paste and keeps what came before.
#include "tests/fuzz/filas.h"
#include "tests/fuzz/fuzz.h"

#include "host/toolkit/lista_qt.h"

#include "platform/fundal.h"
#include "platform/fundalw.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QString>

#include <cmath>
#include <string_view>
#include <vector>

namespace {

constexpr uint32_t num_filas = 3;

// The lines of the text as the clipboard promises them, worked out here and
// not asked of it, so that a text it mangles on the way in or out shows: the
// text ends at its first zero, an empty one is no text, LF and CRLF both end
// a line and a final line end adds no line.
std::vector<std::u16string> lineas_de(std::u16string texto)
{
    texto.resize(std::u16string_view(texto.c_str()).size());
    std::vector<std::u16string> lineas;
    if (texto.empty())
        return lineas;
    if (texto.back() == u'\n')
        texto.pop_back();
    size_t inicio = 0;
    for (;;) {
        const size_t fin = texto.find(u'\n', inicio);
        std::u16string linea = texto.substr(inicio, fin == std::u16string::npos ? std::u16string::npos : fin - inicio);
        if (!linea.empty() && linea.back() == u'\r')
            linea.pop_back();
        lineas.push_back(std::move(linea));
        if (fin == std::u16string::npos)
            return lineas;
        inicio = fin + 1;
    }
}

// What the paste must leave: the rows as they were, then each line's fields
// in turn, up to the first weight the column refuses.
std::vector<std::pair<std::u16string, double>> esperado(const std::vector<std::u16string>& lineas)
{
    std::vector<std::pair<std::u16string, double>> filas(num_filas, {u"x", 5.0});
    for (size_t i = 0; i < lineas.size() && i < num_filas; ++i) {
        const QStringList campos = QStringView(lineas[i]).toString().split(QLatin1Char('\t'));
        filas[i].first = std::u16string(campos[0].toStdU16String().c_str());
        if (campos.size() < 2)
            continue;
        const std::u16string numero = campos[1].trimmed().toStdU16String();
        const double v = widestr_nousar_atof(numero.c_str());
        if (num_EsNumeroReal_u(numero.c_str()) != CIERTO || v < -0.005 || v > 10.005)
            break;
        filas[i].second = v;
    }
    return filas;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    std::u16string texto(tamanyo / 2, u'\0');
    for (size_t i = 0; i < texto.size(); ++i)
        texto[i] = static_cast<char16_t>(datos[2 * i] | datos[2 * i + 1] << 8);
    const uint64_t bloques = qzarspy_bloques_vivos();
    portapapeles_set_texto_unicode(texto.c_str());
    const std::vector<std::u16string> lineas = lineas_de(texto);
    VKFUZZ_CHECK(vkfuzz::textos(portapapeles_lineas_texto_unicode()) == lineas);

    ArrPuntero filas = vkfuzz::crea_filas({{u"x", 5.0}, {u"x", 5.0}, {u"x", 5.0}});
    Lista_t* lista = nullptr;
    Panel_t* panel = vkfuzz::panel_de_filas(filas, &lista);
    vkfuzz::en_dialogo(panel, [&](Dialogo_t*) {
        lista_setSeleccion(lista, 0, 0);
        lista_copypaste_do_paste(lista);
    });
    const auto filas_esperadas = esperado(lineas);
    VKFUZZ_CHECK(arr_NumElemsPuntero(filas) == num_filas);
    for (uint32_t i = 0; i < num_filas; ++i) {
        VKFUZZ_CHECK(vkfuzz::fila(filas, i)->nombre == filas_esperadas[i].first);
        VKFUZZ_CHECK(vkfuzz::fila(filas, i)->peso == filas_esperadas[i].second);
    }
    vkfuzz::destruye_filas(&filas);
    VKFUZZ_CHECK(vkfuzz::sin_errores());
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
