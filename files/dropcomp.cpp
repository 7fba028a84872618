// File drag source. The press point is remembered; the first move far enough
// from it with a button held makes the file and drags it. A release forgets
// the press, so that a drag needs a press on the component itself.
#include "vormika/dropcomp.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/dragvia.h"
#include "platform/qzardir.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <cstdlib>

VK_MODULO("dropcomp (VORMIKA.DLL)")

namespace {

/// How the file is dropped.
namespace modo_drop {
inline constexpr uint32_t copia = 0;
inline constexpr uint32_t acceso_directo = 1;
} // namespace modo_drop

/// The press point before any press, and after a release.
constexpr uint32_t sin_pulsacion = 0x7FFFFFFF;
/// A move of at most this many pixels on both axes starts nothing.
constexpr int64_t umbral_pixels = 5;

struct dropcomp_t
{
    uint32_t modo = modo_drop::copia;
    uint32_t x_pulsado = sin_pulsacion;
    uint32_t y_pulsado = sin_pulsacion;
    vk::OwnedWide path_fichero_opc;
    void* dato = nullptr;
    dropcomp_crea_fichero_t fncptr_crea_fichero_drop = nullptr;
    dropcomp_crea_fichero_si_procede_t fncptr_crea_fichero_drop_si_procede = nullptr;
};

} // namespace

VK_TYPE_TAG(dropcomp_t);

namespace {

constexpr const char* texto_sin_funcion =
    "fncptr_crea_fichero_drop != NULL || fncptr_crea_fichero_drop_si_procede != NULL";

bool hay_funcion(dropcomp_crea_fichero_t crea, dropcomp_crea_fichero_si_procede_t crea_si_procede)
{
    return crea != nullptr || crea_si_procede != nullptr;
}

void dropcomp_raton_pulsado(Evento_t* evento, dropcomp_t* dropcomp)
{
    REQUIRE_NOT_NULL(dropcomp);
    int32_t x = 0, y = 0;
    evtraton_getPunto(evento, &x, &y);
    dropcomp->x_pulsado = static_cast<uint32_t>(x);
    dropcomp->y_pulsado = static_cast<uint32_t>(y);
    evtraton_consume(evento);
    dropcomp->path_fichero_opc.reset();
}

void raton_soltado(Evento_t*, dropcomp_t* dropcomp)
{
    REQUIRE_NOT_NULL(dropcomp);
    dropcomp->x_pulsado = sin_pulsacion;
    dropcomp->y_pulsado = sin_pulsacion;
}

bool lejos_de_la_pulsacion(const dropcomp_t* dropcomp, int32_t x, int32_t y)
{
    const auto dx = std::llabs(static_cast<int64_t>(x) - static_cast<int32_t>(dropcomp->x_pulsado));
    const auto dy = std::llabs(static_cast<int64_t>(y) - static_cast<int32_t>(dropcomp->y_pulsado));
    return dx > umbral_pixels || dy > umbral_pixels;
}

void arrastra(dropcomp_t* dropcomp)
{
    REQUIRE(qzdir_existe_fichero_UNICODE(dropcomp->path_fichero_opc) == CIERTO);
    switch (dropcomp->modo) {
    case modo_drop::copia: dragcom_fichero_creando_copia(dropcomp->path_fichero_opc); break;
    case modo_drop::acceso_directo: dragcom_fichero_creando_acceso_directo(dropcomp->path_fichero_opc); break;
    default: REPORT_UNHANDLED(); break;
    }
}

void dropcomp_raton_movido(Evento_t* evento, dropcomp_t* dropcomp)
{
    REQUIRE_NOT_NULL(dropcomp);
    REQUIRE_TEXT_OR(hay_funcion(dropcomp->fncptr_crea_fichero_drop, dropcomp->fncptr_crea_fichero_drop_si_procede),
                    texto_sin_funcion, );
    if (dropcomp->path_fichero_opc != nullptr || evtraton_getBoton(evento) == vk_boton_raton::ninguno)
        return;
    if (dropcomp->x_pulsado == sin_pulsacion && dropcomp->y_pulsado == sin_pulsacion)
        return;
    int32_t x = 0, y = 0;
    evtraton_getPunto(evento, &x, &y);
    if (!lejos_de_la_pulsacion(dropcomp, x, y))
        return;
    if (dropcomp->fncptr_crea_fichero_drop != nullptr) {
        dropcomp->path_fichero_opc.reset(dropcomp->fncptr_crea_fichero_drop(dropcomp->dato));
        REQUIRE_NOT_NULL(dropcomp->path_fichero_opc);
    } else {
        REQUIRE_NOT_NULL(dropcomp->fncptr_crea_fichero_drop_si_procede);
        dropcomp->path_fichero_opc.reset(
            dropcomp->fncptr_crea_fichero_drop_si_procede(dialogo_getDialogoRaton(evento), dropcomp->dato));
    }
    if (dropcomp->path_fichero_opc != nullptr)
        arrastra(dropcomp);
    evtraton_consume(evento);
}

void dropcomp_prepara(Componente_t* componente, void* dato, dropcomp_crea_fichero_t fncptr_crea_fichero_drop,
                      dropcomp_crea_fichero_si_procede_t fncptr_crea_fichero_drop_si_procede, uint32_t modo)
{
    REQUIRE_NOT_NULL(componente);
    REQUIRE_TEXT_OR(hay_funcion(fncptr_crea_fichero_drop, fncptr_crea_fichero_drop_si_procede), texto_sin_funcion, );
    auto* dropcomp = vk::make<dropcomp_t>();
    dropcomp->modo = modo;
    dropcomp->dato = dato;
    dropcomp->fncptr_crea_fichero_drop = fncptr_crea_fichero_drop;
    dropcomp->fncptr_crea_fichero_drop_si_procede = fncptr_crea_fichero_drop_si_procede;
    comp_anadeReceptorRaton(componente,
                            rcpraton_creaConDato(nullptr, nullptr, &vk::adapter<dropcomp_raton_pulsado>,
                                                 &vk::adapter<raton_soltado>, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, vk::block<dropcomp_raton_pulsado>(dropcomp)));
    comp_anadeReceptorRaton(componente,
                            rcpraton_creaConDato(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 &vk::adapter<dropcomp_raton_movido>, nullptr, nullptr, nullptr,
                                                 nullptr, vk::block<dropcomp_raton_movido>(dropcomp)));
    vk::tie(componente, dropcomp);
}

} // namespace

void dropcomp_nousar_prepara_DragDrop_modo_copia(Componente_t* componente, void* dato,
                                                 dropcomp_crea_fichero_t fncptr_crea_fichero_drop,
                                                 dropcomp_crea_fichero_si_procede_t fncptr_crea_fichero_drop_si_procede)
{
    dropcomp_prepara(componente, dato, fncptr_crea_fichero_drop, fncptr_crea_fichero_drop_si_procede, modo_drop::copia);
}

void dropcomp_nousar_prepara_DragDrop_modo_acceso_directo(
    Componente_t* componente, void* dato, dropcomp_crea_fichero_t fncptr_crea_fichero_drop,
    dropcomp_crea_fichero_si_procede_t fncptr_crea_fichero_drop_si_procede)
{
    dropcomp_prepara(componente, dato, fncptr_crea_fichero_drop, fncptr_crea_fichero_drop_si_procede,
                     modo_drop::acceso_directo);
}
