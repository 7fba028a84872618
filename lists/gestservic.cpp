// The services panel over the services library: a list of the services, in
// place, whose array the panel keeps so that a refresh can hand the list a
// new one.
#include "vormika/gestservic.h"

#include "vormika/pnlstbt.h"

#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "platform/fundal2.h"
#include "platform/fundalw.h"
#include "platform/velkit.h"

#include <array>
#include <cstddef>

VK_MODULO("gestservic (VORMIKA.DLL)")

namespace {

constexpr const char* tipo_servicio = "qzservic_t";
constexpr const char* tipo_columna = "struct qzservic_t";
constexpr uint32_t ancho_lista = 300;
constexpr uint32_t alto_lista = 300;

/// What a service is doing, in the order of vk_estado_servicio.
constexpr std::array<const WCHAR*, 7> textos_estado{u"Continue Pending", u"Pause Pending", u"Paused", u"Running",
                                                    u"Start Pending",    u"Stop Pending",  u"Stopped"};
static_assert(vk_estado_servicio::parado + 1 == textos_estado.size());

/// The states as the pop-up of their column offers them; the column copies them.
vk::OwnedTexts estados()
{
    vk::OwnedTexts textos{arr_CreaCADENA_u(0)};
    for (const WCHAR* texto : textos_estado)
        arr_AppendCADENA_u(textos, texto);
    return textos;
}

/// The array the list shows; a refresh replaces it.
struct Servicios
{
    ArrPuntero servicios = nullptr;
};

void destruye_servicios(void** dato)
{
    auto* servicios = static_cast<Servicios*>(*dato);
    if (servicios != nullptr)
        arr_DestruyeEstructurasConTipo(&servicios->servicios, qzservic_destruye);
    vk::destroy(reinterpret_cast<Servicios**>(dato));
}

/// The selected service, or null when no row is selected.
const qzservic_t* seleccionado(Lista_t* lista)
{
    const uint32_t indice = lista_getIndiceSeleccionado(lista);
    if (indice == VK_NINGUNO)
        return nullptr;
    return static_cast<const qzservic_t*>(lista_filaObtener2(lista, indice, tipo_servicio));
}

void refresca(Lista_t* lista, Servicios* servicios)
{
    REQUIRE_NOT_NULL(servicios);
    ArrPuntero nuevos = qzservic_obtener_lista_de_servicios();
    REQUIRE_NOT_NULL(nuevos);
    // The list disposes of the array it showed.
    servicios->servicios = nuevos;
    lista_nousar_cambiaDatos(lista, nuevos, tipo_servicio, CIERTO, FALSO);
}

void receptor_parar(Evento_t*, Lista_t* lista, Servicios* servicios)
{
    const qzservic_t* servicio = seleccionado(lista);
    if (servicio == nullptr)
        return;
    if (lanzaservicio_para_un_servicio_sistema(servicio->nombre) == CIERTO)
        refresca(lista, servicios);
}

void receptor_arrancar(Evento_t*, Lista_t* lista, Servicios* servicios)
{
    const qzservic_t* servicio = seleccionado(lista);
    if (servicio == nullptr)
        return;
    if (lanzaservicio_arranca_un_servicio_sistema(lista_getDialogo(lista), servicio->nombre, CIERTO) == CIERTO)
        refresca(lista, servicios);
}

void receptor_refrescar(Evento_t*, Lista_t* lista, Servicios* servicios)
{
    refresca(lista, servicios);
}

qzbool se_puede_borrar(Lista_t* lista)
{
    const qzservic_t* servicio = seleccionado(lista);
    REQUIRE_NOT_NULL_OR(servicio, FALSO);
    const vk::OwnedWide pregunta =
        vk::formatted(u"¿Seguro que quieres eliminar el servicio '%s' (%s)?", servicio->nombre, servicio->descripcion);
    if (dlgavis_preguntar_no_por_defecto_u(lista_getDialogo(lista), pregunta) != 1)
        return FALSO;
    return lanzaservicio_detener_y_desinstalar_servicio_sistema(servicio->nombre);
}

template <auto H>
Componente_t* boton(const char* nombre, vk_func_icono_t icono, const char* nombre_icono, const WCHAR* texto,
                    Lista_t* lista, Servicios* servicios)
{
    return tbboton_creaEx_u(nombre, imagen_nousar_carga_recurso(icono, 0, vk_modulo, nombre_icono), texto, texto,
                            vk::action_receiver<H>(lista, servicios), 0);
}

} // namespace

Panel_t* gestservic_panel_servicios()
{
    auto* servicios = vk::make<Servicios>();
    servicios->servicios = qzservic_obtener_lista_de_servicios();
    if (servicios->servicios == nullptr)
        servicios->servicios = arr_CreaPunteroConTipo(0, tipo_servicio);

    Lista_t* lista = nullptr;
    Componente_t* comp = lista_nousar_crea("serv", servicios->servicios, nullptr, 0, tipo_servicio, ancho_lista,
                                           alto_lista, vk_seleccion_lista::una_fila, &qzservic_copia,
                                           &qzservic_destruye, nullptr, CIERTO, nullptr, &lista, CIERTO);
    lista_columnaAnade(lista, lista_nousar_columnaCreaU(u"Nombre", tipo_columna, offsetof(qzservic_t, nombre), nullptr,
                                                        vk_campo::texto_u, FALSO, CIERTO));
    lista_columnaAnade(lista, lista_nousar_columnaCreaU(u"Descripcion", tipo_columna, offsetof(qzservic_t, descripcion),
                                                        nullptr, vk_campo::texto_u, FALSO, CIERTO));
    Columna_t* ruta = lista_nousar_columnaCreaU(u"Ruta", tipo_columna, offsetof(qzservic_t, ruta), nullptr,
                                                vk_campo::texto_u, FALSO, CIERTO);
    lista_columnaAnade(lista, ruta);
    lista_columnaAnade(lista, lista_nousar_columnaCreaPopupArr("Estado", tipo_columna, offsetof(qzservic_t, estado),
                                                               nullptr, vk_campo::enumerado, estados(), FALSO));
    lista_columnaOrganiza(lista, ruta);

    Componente_t* parar = boton<receptor_parar>("stop", icono_recurso_valcorte, "valcorte", u"Stop", lista, servicios);
    Componente_t* arrancar =
        boton<receptor_arrancar>("start", icono_recurso_bomba, "bomba", u"Start", lista, servicios);
    Componente_t* refrescar =
        boton<receptor_refrescar>("refresh", icono_recurso_actualizar, "actualizar", u"Refresh", lista, servicios);
    comp_destruyeDato(comp, "ArrEstructura(qzservic_t) **", servicios, &destruye_servicios);

    return pnlstbt_nousar_creaListaBotonesSinDato("id", lista, "", nullptr, nullptr, nullptr, nullptr, FALSO,
                                                  &se_puede_borrar, CIERTO, nullptr, FALSO, nullptr, FALSO, nullptr,
                                                  FALSO, parar, arrancar, refrescar, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr, CIERTO, CIERTO, CIERTO);
}
