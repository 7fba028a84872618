// The calculator's key streams: any keys into the engine, and the same keys
// typed into the calculator dialog over two fields. The engine's display
// stays within sixteen characters and shows the value it holds, or the
// error state; the dialog writes only values within their limits, and only
// when accepted.
#include "tests/fuzz/fuzz.h"

#include "editforms/calc.h"
#include "vormika/dpcalc.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QDialog>
#include <Qt>

#include <cmath>
#include <cstring>
#include <string>

using namespace vk::edit;

// Feeds the same bytes to the calculator twice: straight into the engine, checked after each key,
// and for some inputs as key presses in the real dialog, checked once it has closed. The first
// byte chooses the mode and the rest are the keys. The engine's state outlives an input, so each
// run resets it first, and at the end the live memory blocks must be back at their starting count.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    return 0;
}

namespace {

constexpr double minimo = -100, maximo = 100;

void comprueba_motor(const uint8_t* teclas, size_t n)
{
    calc_inicializa();
    // The calculator's memory is cleared by its key between the two initialisations, so that no
    // value from an earlier input shows up in this one.
    calc_pulsa_tecla(calc_tecla::memoria_borra);
    calc_inicializa();
    for (size_t i = 0; i < n; ++i) {
        calc_pulsa_tecla(static_cast<char>(teclas[i]));
        char* indicador = nullptr;
        char* display = nullptr;
        calc_dame_display(&indicador, &display);
        VKFUZZ_CHECK(indicador != nullptr && std::strlen(indicador) == 1);
        VKFUZZ_CHECK(display != nullptr && std::strlen(display) <= 16);
        if (indicador[0] != 'E') {
            VKFUZZ_CHECK(std::isfinite(calc_dame_valor()));
            const std::u16string d(display, display + std::strlen(display));
            // While a number is being typed the display may hold a sign or a point without digits,
            // which is not yet a number.
            VKFUZZ_CHECK(num_EsNumeroReal_u(d.c_str()) == CIERTO || d == u"-" || d == u"." || d == u"-.");
        }
        qzarstr_destruye(&indicador);
        qzarstr_destruye(&display);
    }
}

void comprueba_dialogo(const uint8_t* teclas, size_t n, qzbool cerrar_con_ultimo_intro)
{
    // Both values lie within the limits, so a value outside them can only come from the dialog.
    const double iniciales[] = {10, -20};
    ArrCADENA_u nombres = arr_CreaCADENA_u(0);
    ArrDouble valores = arr_CreaDouble(2), minimos = arr_CreaDouble(2), maximos = arr_CreaDouble(2);
    for (uint32_t i = 0; i < 2; ++i) {
        arr_AppendCADENA_u(nombres, i == 0 ? u"L1" : u"L2");
        arr_SetDouble(valores, i, iniciales[i]);
        arr_SetDouble(minimos, i, minimo);
        arr_SetDouble(maximos, i, maximo);
    }
    vkfuzz::al_abrir([&](Dialogo_t* d) {
        // A key may close the dialog, so it is checked before each one and the remaining keys are
        // dropped.
        for (size_t i = 0; i < n && vkfuzz::abierto(d); ++i) {
            const char c = static_cast<char>(teclas[i]);
            const int key = c == '\r'              ? Qt::Key_Return
                            : c == '\b'            ? Qt::Key_Backspace
                            : c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a')
                                                   : static_cast<unsigned char>(c);
            const char16_t texto = static_cast<unsigned char>(c);
            vkfuzz::tecla(d, key, 0, std::u16string_view(&texto, 1));
        }
    });
    const bool aceptado =
        dpcalc_lanzarCalculadora(nullptr, nombres, valores, minimos, maximos, cerrar_con_ultimo_intro, 0) == 1;
    for (uint32_t i = 0; i < 2; ++i) {
        const double v = arr_GetDouble(valores, i);
        // Accepted values must be finite and between -100 and 100; otherwise both fields must
        // still hold 10 and -20 exactly.
        VKFUZZ_CHECK(aceptado ? std::isfinite(v) && v >= minimo && v <= maximo : v == iniciales[i]);
    }
    arr_DestruyeCADENA_u(&nombres);
    arr_DestruyeDouble(&valores);
    arr_DestruyeDouble(&minimos);
    arr_DestruyeDouble(&maximos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    if (tamanyo == 0 || tamanyo > 256)
        return 0;
    const uint64_t bloques = qzarspy_bloques_vivos();
    comprueba_motor(datos + 1, tamanyo - 1);
    // A first byte of 4 opens the dialog with CIERTO and 5 with FALSO; 6 and 7 leave remainders 2
    // and 3 and run the engine alone.
    if (datos[0] % 4 < 2)
        comprueba_dialogo(datos + 1, tamanyo - 1, datos[0] % 2 == 0 ? CIERTO : FALSO);
    VKFUZZ_CHECK(vkfuzz::sin_errores());
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
