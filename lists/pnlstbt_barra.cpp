// The list with toolbar: its record, the toolbar of standard buttons with its
// separators and context menu, the keys and the double click, and the outer
// panel that holds toolbar and list.
#include "lists/pnlstbt_interno.h"

#include "vormika/pnscrollview.h"

#include "resources/icons.h"
#include "resources/messages.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

using namespace vk::pnlstbt;

VK_MODULO("pnlstbt (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnlstbt_anadir, "pnlstbt.msg", 4, 138672,
           {.es = u"Añadir un elemento nuevo a la lista", .en = u"Add new element to the list"})
VK_MESSAGE(msg_pnlstbt_vaciar, "pnlstbt.msg", 53, 233518,
           {.es = u"Borrar todos los elementos de la lista", .en = u"Delete all the elements of the list"})
VK_MESSAGE(msg_pnlstbt_borrar, "pnlstbt.msg", 87, 138673,
           {.es = u"Borrar de la lista el elemento seleccionado", .en = u"Delete selected element from the list"})
VK_MESSAGE(msg_pnlstbt_copiar, "pnlstbt.msg", 136, 138674,
           {.es = u"Copiar el elemento seleccionado y añadirlo a la lista",
            .en = u"Copy selected element and add it to the list"})
VK_MESSAGE(msg_pnlstbt_editar, "pnlstbt.msg", 185, 138675,
           {.es = u"Editar el elemento seleccionado", .en = u"Edit selected element"})
VK_MESSAGE(msg_pnlstbt_subir, "pnlstbt.msg", 233, 138676,
           {.es = u"Subir en la lista el elemento seleccionado", .en = u"Move selected element up the list"})
VK_MESSAGE(msg_pnlstbt_bajar, "pnlstbt.msg", 282, 138677,
           {.es = u"Bajar en la lista el elemento seleccionado", .en = u"Move selected element down the list"})

/// The toolbar's frame, in pixels.
constexpr uint16_t marco_toolbar = 1;
/// The scroll view that lets a toolbar wider than the list scroll sideways:
/// a horizontal bar only, shown while the toolbar overflows.
constexpr pnscrollview_tipo_scrollbar_t tipo_scroll_toolbar = pnscrollview_tipo_scrollbar::windows;
constexpr uint32_t alto_vista_toolbar = 10;

/// The element tag of the context menu's array of buttons.
constexpr const char* tipo_botones_menu = "Componente_t*";

Imagen_t* icono(vk_func_icono_t builder, const char* nombre)
{
    return imagen_nousar_carga_recurso(builder, 0, vk_modulo, nombre);
}

/// Of two pictures, the one the theme shows.
Imagen_t* icono_doble(vk_func_icono_t clasico, const char* nombre_clasico, vk_func_icono_t plano,
                      const char* nombre_plano)
{
    return pnpaleta_icono(icono(clasico, nombre_clasico), icono(plano, nombre_plano));
}

void pnlstbt_destruye_datos(pnlstbt_datos_t** datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    REQUIRE_NOT_NULL(*datosLista);
    vk::destroy(datosLista);
}

void destruye_datos_atados(void** dato)
{
    pnlstbt_destruye_datos(reinterpret_cast<pnlstbt_datos_t**>(dato));
}

/// Checks the record's rules; each broken one is reported by its own text.
bool cumple_reglas(const OpcionesLista& o)
{
    bool bien = true;
    auto regla = [&bien](bool cumple, const char* texto) {
        if (!cumple) {
            REPORT_TEXT(texto);
            bien = false;
        }
    };
    if (o.copiar == nullptr) {
        regla(o.pegar == nullptr, "fncptr_pegar_desde_portapapeles == NULL");
        regla(o.actualizar == nullptr, "fncptr_actualizar_desde_portapapeles == NULL");
    } else {
        regla(o.pegar != nullptr || o.actualizar != nullptr,
              "fncptr_pegar_desde_portapapeles != NULL || fncptr_actualizar_desde_portapapeles != NULL");
    }
    if (o.con_dato == CIERTO) {
        regla(o.rc_anyadir_sin == nullptr, "rc_anyadir_sin == NULL");
        regla(o.rc_borrar_sin == nullptr, "rc_borrar_sin == NULL");
        regla(o.rc_copiar_sin == nullptr, "rc_copiar_sin == NULL");
        regla(o.rc_editar_sin == nullptr, "rc_editar_sin == NULL");
        regla(o.rc_subir_sin == nullptr, "rc_subir_sin == NULL");
    } else {
        regla(o.rcAnadir == nullptr, "rcAnadir == NULL");
        regla(o.rcAnadir2 == nullptr, "rcAnadir2 == NULL");
        regla(o.rcQuitar == nullptr, "rcQuitar == NULL");
        regla(o.rcCopiar == nullptr, "rcCopiar == NULL");
        regla(o.rcEditar == nullptr, "rcEditar == NULL");
        regla(o.rcSubir == nullptr, "rcSubir == NULL");
        regla(o.notifica == nullptr, "func_notifica_tras_accion_subir_bajar == NULL");
        regla(o.datos == nullptr, "datosParaBotones == NULL");
        regla(o.libera_datos == nullptr, "liberaDatosUsuario == NULL");
    }
    return bien;
}

pnlstbt_datos_t* pnlstbt_crea_datos(const OpcionesLista& o)
{
    if (!cumple_reglas(o))
        return nullptr;
    auto* d = vk::make<pnlstbt_datos_t>();
    d->lista = o.lista;
    Lista_t* otra = nullptr;
    if (lista_esta_sincronizada_verticalmente_con_otra_lista(o.lista, &otra) == CIERTO)
        d->lista_sincronizada = otra;
    d->tipo_fila.reset(cad_copia_cadena(o.tipo_fila != nullptr ? o.tipo_fila : ""));
    d->fncptr_copiar_al_portapapeles = o.copiar;
    d->fncptr_pegar_desde_portapapeles = o.pegar;
    d->fncptr_actualizar_desde_portapapeles = o.actualizar;
    d->datosParaBotones = o.datos;
    d->rcAnadir = o.rcAnadir;
    d->rcAnadir2 = o.rcAnadir2;
    d->rcQuitar = o.rcQuitar;
    d->rcVaciar = o.rcVaciar;
    d->rcCopiar = o.rcCopiar;
    d->rcEditar = o.rcEditar;
    d->rcSubir = o.rcSubir;
    d->func_notifica_tras_accion_subir_bajar = o.notifica;
    d->liberaDatosUsuario = o.libera_datos;
    d->rc_anyadir_sin = o.rc_anyadir_sin;
    d->rc_borrar_sin = o.rc_borrar_sin;
    d->rc_vaciar_sin = o.rc_vaciar_sin;
    d->rc_copiar_sin = o.rc_copiar_sin;
    d->rc_editar_sin = o.rc_editar_sin;
    d->rc_subir_sin = o.rc_subir_sin;
    d->con_dato = o.con_dato;
    return d;
}

// Keys and double click.

void receptor_tecla(Evento_t* evento, Componente_t* anadir, Componente_t* borrar, Componente_t* editar)
{
    const uint32_t codigo = evttecla_getCodigo(evento);
    Componente_t* boton = nullptr;
    if (inputevt_estaPulsadoControl(evttecla_getModificadores(evento)) != CIERTO) {
        if (codigo == vk_codigo_tecla::numerico_mas)
            boton = anadir;
        else if (codigo == vk_codigo_tecla::numerico_menos)
            boton = borrar;
    } else if (codigo == vk_codigo_tecla::intro) {
        boton = editar;
    }
    if (boton == nullptr)
        return;
    comp_provocaClickSimulado(boton);
    evttecla_consume(evento);
}

void receptor_doble_click(Evento_t* evento, Componente_t* editar)
{
    comp_provocaClickSimulado(editar);
    evtitsel_noContinuarEncadenamiento(evento);
}

/// What the toolbar builder keeps while it adds buttons.
struct Barra
{
    Componente_t* toolbar;
    uint32_t num_botones = 0;
    ArrPuntero menu_contextual;
};

void pnlstbt_anade_boton(Barra& barra, Componente_t* boton, bool en_menu)
{
    toolbar_anadeBoton(barra.toolbar, boton);
    ++barra.num_botones;
    if (en_menu)
        arr_AppendPunteroConTipo(barra.menu_contextual, boton);
}

/// A standard button: the focus goes to the list first, then each handler
/// runs in order.
template <auto... H>
Componente_t* boton_estandar(Barra& barra, pnlstbt_datos_t* d, const char* nombre, Imagen_t* imagen, const WCHAR* texto,
                             vk_func_mensaje_t tooltip, bool en_menu)
{
    Componente_t* boton = tbboton_creaEx_u(nombre, imagen, texto, nousar_msglocal_original_u(tooltip), nullptr, 0);
    vk::on_action<receptor_foco>(boton, d->lista);
    (vk::on_action<H>(boton, d), ...);
    pnlstbt_anade_boton(barra, boton, en_menu);
    return boton;
}

/// A button of the list's own, which acts on the list alone.
template <auto H>
void boton_de_lista(Barra& barra, Lista_t* lista, const char* nombre, Imagen_t* imagen, const WCHAR* tooltip)
{
    Componente_t* boton = tbboton_creaEx_u(nombre, imagen, u"", tooltip, vk::action_receiver<H>(lista), 0);
    pnlstbt_anade_boton(barra, boton, true);
}

void corta(Evento_t*, Lista_t* lista)
{
    lista_copypaste_do_cut(lista);
}
void copia(Evento_t*, Lista_t* lista)
{
    lista_copypaste_do_copy(lista);
}
void pega(Evento_t*, Lista_t* lista)
{
    lista_copypaste_do_paste(lista);
}
void asigna(Evento_t*, Lista_t* lista)
{
    lista_asigmult_lanza_gestion_asignacion_multiple(lista);
}

struct BotonesClave
{
    Componente_t* anadir = nullptr;
    Componente_t* borrar = nullptr;
    Componente_t* editar = nullptr;
};

Panel_t* pnlstbt_crea_barra_botones(pnlstbt_datos_t* d, const OpcionesLista& o, qzbool cortar, qzbool copiar,
                                    qzbool pegar, qzbool asignacion_multiple)
{
    REQUIRE_TEXT_OR(d->lista != nullptr, "(datosLista->lista) != NULL", nullptr);
    Barra barra{toolbar_creaEx("BotonesLista", o.con_textos, CIERTO, 0), 0,
                arr_CreaPunteroConTipo(0, tipo_botones_menu)};
    BotonesClave clave;

    if (o.con_anadir == CIERTO)
        clave.anadir = boton_estandar<receptor_anadir>(
            barra, d, "anadir", icono_doble(icono_recurso_mas, "mas", icono_recurso_lst_mas, "lst_mas"),
            nousar_original_u(msg_entorno_anadir), msg_pnlstbt_anadir, false);
    if (o.con_editar == CIERTO)
        clave.editar = boton_estandar<receptor_editar>(
            barra, d, "editar", icono_doble(icono_recurso_editar, "editar", icono_recurso_lst_editar, "lst_editar"),
            nousar_original_u(msg_entorno_editar), msg_pnlstbt_editar, true);
    if (o.con_copiar == CIERTO)
        boton_estandar<receptor_comprueba_copiar, receptor_copiar>(
            barra, d, "copiar", icono_doble(icono_recurso_copiar, "copiar", icono_recurso_lst_copiar, "lst_copiar"),
            nousar_original_u(msg_entorno_copiar), msg_pnlstbt_copiar, true);
    if (o.con_borrar == CIERTO)
        clave.borrar = boton_estandar<receptor_comprueba_borrar, receptor_borrar>(
            barra, d, "borrar", icono_doble(icono_recurso_borrar, "borrar", icono_recurso_lst_borrar, "lst_borrar"),
            nousar_original_u(msg_entorno_borrar), msg_pnlstbt_borrar, true);
    if (o.con_vaciar == CIERTO)
        boton_estandar<receptor_comprueba_vaciar, receptor_vaciar>(
            barra, d, "vaciar", icono_doble(icono_recurso_papele16, "papele16", icono_recurso_papele16, "papele16"),
            u"", msg_pnlstbt_vaciar, false);
    if (o.con_subir_bajar == CIERTO) {
        if (barra.num_botones != 0)
            toolbar_anadeSeparador(barra.toolbar);
        boton_estandar<receptor_subir>(
            barra, d, "subir",
            icono_doble(icono_recurso_f_arriba, "f_arriba", icono_recurso_lst_f_arriba, "lst_f_arriba"), u"",
            msg_pnlstbt_subir, false);
        boton_estandar<receptor_bajar>(
            barra, d, "bajar", icono_doble(icono_recurso_f_abajo, "f_abajo", icono_recurso_lst_f_abajo, "lst_f_abajo"),
            u"", msg_pnlstbt_bajar, false);
    }
    if (cortar == CIERTO || copiar == CIERTO || pegar == CIERTO) {
        toolbar_anadeSeparador(barra.toolbar);
        arr_AppendPunteroConTipo(barra.menu_contextual, nullptr);
    }
    if (cortar == CIERTO)
        boton_de_lista<corta>(barra, d->lista, "copypaste_cut", copypaste_icono_cut(), copypaste_texto_cut());
    if (copiar == CIERTO)
        boton_de_lista<copia>(barra, d->lista, "copypaste_copy", copypaste_icono_copy(), copypaste_texto_copy());
    if (pegar == CIERTO)
        boton_de_lista<pega>(barra, d->lista, "copypaste_paste", copypaste_icono_paste(), copypaste_texto_paste());
    if (asignacion_multiple == CIERTO)
        boton_de_lista<asigna>(barra, d->lista, "asignacion_multiple", icono(icono_recurso_lst_asignar, "lst_asignar"),
                               nousar_original_u(msg_entorno_asignar));
    if (d->fncptr_copiar_al_portapapeles != nullptr)
        anade_botones_portapapeles(d, barra.toolbar, barra.num_botones);

    bool alguno_extra = false;
    for (Componente_t* b : o.botones_extra)
        alguno_extra = alguno_extra || b != nullptr;
    if (alguno_extra && barra.num_botones != 0)
        toolbar_anadeSeparador(barra.toolbar);
    for (Componente_t* b : o.botones_extra)
        if (b != nullptr)
            pnlstbt_anade_boton(barra, b, false);
    const uint32_t num_array = o.array_botones != nullptr ? arr_NumElemsPuntero(o.array_botones) : 0;
    for (uint32_t i = 0; i < num_array; ++i) {
        auto* b = static_cast<Componente_t*>(arr_GetPunteroConTipo(o.array_botones, i));
        if (b == nullptr) {
            toolbar_anadeSeparador(barra.toolbar);
            continue;
        }
        if (i == 0 && barra.num_botones != 0)
            toolbar_anadeSeparador(barra.toolbar);
        pnlstbt_anade_boton(barra, b, false);
    }
    if (o.menu != nullptr && barra.num_botones != 0)
        toolbar_anadeSeparador(barra.toolbar);

    comp_anadeReceptorTecla(lista_getComp(d->lista),
                            rcptecla_creaConDato(0, 0, &vk::adapter<receptor_tecla>,
                                                 vk::block<receptor_tecla>(clave.anadir, clave.borrar, clave.editar)));
    if (lista_hayReceptorDobleClick(d->lista) == FALSO && clave.editar != nullptr && o.doble_click_edita == CIERTO)
        lista_anadeReceptorDobleClick(d->lista, rcpitsel_creaConDato(0, &vk::adapter<receptor_doble_click>,
                                                                     vk::block<receptor_doble_click>(clave.editar)));
    comp_setActivo(barra.toolbar, o.activo);

    Panel_t* panel = panel_creaConDisposicion("BotonesLista", dispcaja_creaCajaHorizontal());
    panel_anade(panel, barra.toolbar);
    panel_alinearPegado(panel, vk_alinea::centro_vertical);
    panel_alinearPegado(panel, vk_alinea::izquierda);
    if (o.menu != nullptr) {
        Componente_t* bar_menu = toolbar_creaBarraBotonesConArbolMenu(o.menu, 0, 0, CIERTO, FALSO, 1);
        Panel_t* panel_menu = panel_creaConDisposicion("BotonesLista", dispcaja_creaCajaHorizontal());
        panel_anade(panel_menu, bar_menu);
        panel_alinearPegado(panel_menu, vk_alinea::centro_vertical);
        panel_alinearPegado(panel_menu, vk_alinea::izquierda);
        Panel_t* ambos = panel_creaConDisposicion("BotonesLista", dispcaja_creaCajaHorizontal());
        panel_anadePanel(ambos, panel);
        panel_anadePanel(ambos, panel_menu);
        panel_alinearPegado(ambos, vk_alinea::centro_vertical);
        panel_alinearPegado(ambos, vk_alinea::izquierda);
        panel = ambos;
    }
    if (o.array_botones != nullptr)
        panel_set_fondo_con_gradiente_de_toolbar(panel);
    lista_set_comp_botones_para_menu_contextual_propio_de_la_lista(d->lista, &barra.menu_contextual);
    if (o.linea == CIERTO) {
        Panel_t* con_linea = panel_creaConDisposicion("lin_y_bot", dispborde_creaDisposicionEnBordes());
        panel_anadeEnBorde(con_linea, sttext_lineaHorizontal(0), vk_borde::norte);
        panel_setEnBorde(con_linea, panel, vk_borde::centro);
        panel = con_linea;
    }
    return pnscrollview_crea(panel, tipo_scroll_toolbar, pnscrollview_modo_barra::si_hace_falta,
                             pnscrollview_modo_barra::sin_barra, alto_vista_toolbar, alto_vista_toolbar);
}

} // namespace

pnlstbt_datos_t::~pnlstbt_datos_t()
{
    *vivo = false;
    if (liberaDatosUsuario != nullptr && datosParaBotones != nullptr)
        liberaDatosUsuario(&datosParaBotones);
}

void vk::pnlstbt::receptor_foco(Evento_t*, Lista_t* lista)
{
    comp_setFoco(lista_getComp(lista));
}

Panel_t* vk::pnlstbt::pnlstbt_crea_lista_botones(const OpcionesLista& o)
{
    REQUIRE_NOT_NULL_OR(o.lista, nullptr);
    if (o.con_editar == CIERTO) {
        if (o.con_dato == CIERTO)
            REQUIRE_TEXT_OR(o.rcEditar != nullptr, "(rc_editar) != NULL", nullptr);
        else
            REQUIRE_TEXT_OR(o.rc_editar_sin != nullptr, "(rc_editar_sin) != NULL", nullptr);
    }
    pnlstbt_datos_t* d = pnlstbt_crea_datos(o);
    if (d == nullptr)
        return nullptr;
    lista_anadeIcono(o.lista, icono(icono_recurso_vacio, "vacio"));
    qzbool cortar = FALSO, copiar = FALSO, pegar = FALSO;
    lista_copypaste_get_con_botones(o.lista, &cortar, &copiar, &pegar);
    const qzbool asignacion_multiple = lista_asigmult_con_boton_asignacion_multiple(o.lista);
    Panel_t* barra = pnlstbt_crea_barra_botones(d, o, cortar, copiar, pegar, asignacion_multiple);
    if (barra == nullptr) {
        vk::destroy(&d);
        return nullptr;
    }
    panel_setMarco(barra, marco_toolbar);
    if (o.con_subir_bajar != FALSO) {
        if (o.rc_subir_sin != nullptr || o.rcSubir != nullptr)
            lista_setNoOrdenableForzado(o.lista);
        else
            lista_confirmarAntesDeOrdenar(o.lista, CIERTO);
    }
    comp_destruyeDato(lista_getComp(o.lista), vk::type_tag<pnlstbt_datos_t>::value, d, &destruye_datos_atados);

    Panel_t* panel = panel_creaConDisposicion(o.nombre, dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(panel, barra, vk_borde::norte);
    if (d->lista_sincronizada == nullptr) {
        panel_anadeEnBorde(panel, lista_getComp(o.lista), vk_borde::centro);
    } else {
        panel_anadeEnBorde(panel, lista_getComp(o.lista), vk_borde::oeste);
        panel_anadeEnBorde(panel, lista_getComp(d->lista_sincronizada), vk_borde::centro);
        panel_anadePanelMovilEnBorde(panel, vk_borde::oeste);
    }
    return panel;
}
