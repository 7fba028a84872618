// The button bar of the three-level data panel: showing a level or a
// comparison, creating and deleting user and project data, and the enabled
// and ticked states that follow each of them.
#include "lists/comptrio_interno.h"
#include "lists/triconos.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/fundal2.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <array>

VK_MODULO("comptrio (VORMIKA.DLL)")

namespace vk::comptrio {

namespace {

VK_MESSAGE(msg_comptrio_crea_usuario, "comptrio.msg", 4, 47078,
           {.es = u"Crea los datos del usuario", .en = u"Creates user data"})
VK_MESSAGE(msg_comptrio_crea_obra, "comptrio.msg", 28, 47079,
           {.es = u"Crea los datos de la obra", .en = u"Creates job data"})
VK_MESSAGE(msg_comptrio_ver_programa, "comptrio.msg", 52, 47080,
           {.es = u"Ver los datos del programa", .en = u"See program data"})
VK_MESSAGE(msg_comptrio_ver_usuario, "comptrio.msg", 76, 47081,
           {.es = u"Ver los datos del usuario", .en = u"See user data"})
VK_MESSAGE(msg_comptrio_ver_obra, "comptrio.msg", 100, 47082,
           {.es = u"Ver los datos de la obra", .en = u"See job data"})
VK_MESSAGE(msg_comptrio_borra_usuario, "comptrio.msg", 172, 47085,
           {.es = u"Borra los datos del usuario", .en = u"Deletes user data"})
VK_MESSAGE(msg_comptrio_borra_obra, "comptrio.msg", 196, 47086,
           {.es = u"Borra los datos de la obra", .en = u"Deletes job data"})
VK_MESSAGE(msg_comptrio_compara_programa_usuario, "comptrio.msg", 220, 47087,
           {.es = u"Compara los datos del programa con los del usuario",
            .en = u"Compares the program data with the user data"})
VK_MESSAGE(msg_comptrio_compara_programa_obra, "comptrio.msg", 244, 47088,
           {.es = u"Compara los datos del programa con los de la obra",
            .en = u"Compares the program data with the job data"})
VK_MESSAGE(msg_comptrio_compara_usuario_obra, "comptrio.msg", 268, 47089,
           {.es = u"Compara los datos del usuario con los de la obra", .en = u"Compares user data with the job data"})
VK_MESSAGE(msg_comptrio_ayuda_programa, "comptrio.msg", 292, 47090,
           {.es = u"Muestra los datos que vienen con el programa (no se pueden modificar).",
            .en = u"Displays the data that comes with the program (cannot be modified)."})
VK_MESSAGE(msg_comptrio_ayuda_usuario_1, "comptrio.msg", 316, 47091,
           {.es = u"Muestra los datos del usuario, que hay que definir para cada obra y que, una vez creados, pueden "
                  u"usarse en cualquier otra.",
            .en = u"Displays user data, which has to be defined for every job and can be used in any other once "
                  u"created."})
VK_MESSAGE(msg_comptrio_ayuda_usuario_2, "comptrio.msg", 350, 47092,
           {.es = u"Se crean como copia de los datos del programa, y después el usuario puede modificarlos para "
                  u"adaptarlos a sus necesidades.",
            .en = u"It is initially created based on a copy of the program data, after which, it may be modified by "
                  u"the user to adapt them to his needs."})
VK_MESSAGE(msg_comptrio_ayuda_usuario_3, "comptrio.msg", 389, 47093,
           {.es = u"Si existen datos del usuario, no se imprimen los datos del programa.",
            .en = u"Program data will not be printed if user data exists."})
VK_MESSAGE(msg_comptrio_ayuda_obra_1, "comptrio.msg", 415, 47094,
           {.es = u"Muestra los datos particulares de la obra.", .en = u"Displays particular job data."})
VK_MESSAGE(msg_comptrio_ayuda_obra_2, "comptrio.msg", 439, 47095,
           {.es = u"Se crean duplicando los datos del programa (o los del usuario, si existen).",
            .en = u"It is initially created by duplicating the program data (or the user data if it exists)."})
VK_MESSAGE(msg_comptrio_ayuda_obra_3, "comptrio.msg", 473, 47096,
           {.es = u"Si existen datos de la obra, no se imprimen ni los del programa ni los del usuario.",
            .en = u"Neither program data nor user data will be printed if job data exists."})

const WCHAR* texto(vk_func_mensaje_t mensaje)
{
    return nousar_msglocal_original_u(mensaje);
}

/// A help text of three lines.
vk::OwnedWide ayuda_de_tres(vk_func_mensaje_t primera, vk_func_mensaje_t segunda, vk_func_mensaje_t tercera)
{
    return vk::formatted(u"%s\n%s\n%s", texto(primera), texto(segunda), texto(tercera));
}

/// The buttons of one bar, tied to the bar. The six toggles are in the order
/// of the modes they show, so that mode m ticks toggle m - 1.
struct BotonesComparacion
{
    std::array<Componente_t*, modo::ultimo> interruptores{};
    Componente_t* crea_usuario = nullptr;
    Componente_t* crea_obra = nullptr;
    Componente_t* borra_usuario = nullptr;
    Componente_t* borra_obra = nullptr;
};

} // namespace

} // namespace vk::comptrio

template <>
struct vk::type_tag<vk::comptrio::BotonesComparacion>
{
    static constexpr const char* value = "struct BotonesComparacion *";
};

namespace vk::comptrio {

namespace {

void activa(Componente_t* boton, bool activo)
{
    comp_setActivo(boton, activo ? CIERTO : FALSO);
}

void actualiza_activos(const BotonesComparacion* barra, const datos_panel_t* datos_panel)
{
    const bool programa = datos_panel->datos_programa_edicion != nullptr;
    const bool usuario = datos_panel->datos_usuario_edicion != nullptr;
    const bool obra = datos_panel->datos_obra_edicion != nullptr;
    const auto& t = barra->interruptores;
    activa(t[modo::programa - 1], programa);
    activa(t[modo::usuario - 1], usuario);
    activa(t[modo::obra - 1], obra);
    activa(t[modo::programa_usuario - 1], programa && usuario);
    activa(t[modo::programa_obra - 1], programa && obra);
    activa(t[modo::usuario_obra - 1], usuario && obra);
    activa(barra->crea_usuario, !usuario && datos_panel->existe_usuario == CIERTO);
    activa(barra->crea_obra, !obra && datos_panel->existe_obra == CIERTO);
    activa(barra->borra_usuario, usuario);
    activa(barra->borra_obra, obra);
}

void actualiza_marcas(const BotonesComparacion* barra, const datos_panel_t* datos_panel)
{
    for (Componente_t* interruptor : barra->interruptores)
        comp_setMarcado(interruptor, FALSO);
    const comptrio_modo_t m = datos_panel->modo;
    if (m > modo::ultimo) {
        REPORT_UNHANDLED();
        return;
    }
    if (m != modo::ninguno)
        comp_setMarcado(barra->interruptores[m - 1], CIERTO);
}

void actualiza_barra(Evento_t*, BotonesComparacion* barra, datos_panel_t* datos_panel, qzbool con_activos)
{
    REQUIRE_NOT_NULL(barra);
    REQUIRE_NOT_NULL(datos_panel);
    if (con_activos == CIERTO)
        actualiza_activos(barra, datos_panel);
    actualiza_marcas(barra, datos_panel);
}

void muestra(Evento_t*, Panel_t* contenedor, datos_panel_t* datos_panel, comptrio_modo_t m)
{
    REQUIRE_NOT_NULL(datos_panel);
    muestra_modo(contenedor, datos_panel, m);
}

void crea_nivel(Evento_t*, Panel_t* contenedor, datos_panel_t* datos_panel, Nivel nivel)
{
    REQUIRE_NOT_NULL(datos_panel);
    // The edits of the panel shown go into their copy before it is copied.
    comp_aceptaDatosComponente(panel_getComp(contenedor));
    if (nivel == Nivel::usuario)
        REQUIRE_TEXT_OR(datos_panel->datos_usuario_edicion == nullptr, "datos_panel->datos_usuario_edicion == NULL", );
    else
        REQUIRE_TEXT_OR(datos_panel->datos_obra_edicion == nullptr, "datos_panel->datos_obra_edicion == NULL", );
    void* otro_nivel = *copia_de(datos_panel, nivel == Nivel::usuario ? Nivel::obra : Nivel::usuario);
    void* fuente = otro_nivel != nullptr ? otro_nivel : datos_panel->datos_programa_edicion;
    void* datos_nuevos = fuente != nullptr ? datos_panel->fncptr_copia(fuente) : datos_panel->fncptr_crea_por_defecto();
    REQUIRE_NOT_NULL(datos_nuevos);
    *copia_de(datos_panel, nivel) = datos_nuevos;
    muestra_modo(contenedor, datos_panel, modo_de(nivel));
}

void borra_nivel(Evento_t*, Panel_t* contenedor, datos_panel_t* datos_panel, Nivel nivel)
{
    REQUIRE_NOT_NULL(datos_panel);
    bool borra = true;
    if (muestra_nivel(datos_panel->modo, nivel)) {
        // Data the user refused to leave stay, and so does the level.
        borra = dispcapa_cerrar(contenedor, 0, CIERTO) == CIERTO;
        if (borra)
            datos_panel->modo = modo::ninguno;
    }
    if (borra) {
        void** copia = copia_de(datos_panel, nivel);
        if (*copia != nullptr)
            datos_panel->fncptr_destruye(copia);
        if (nivel == Nivel::obra)
            comp_aceptaDatosComponente(panel_getComp(contenedor));
        if (datos_panel->datos_siempre_presentes == CIERTO) {
            *copia = datos_panel->fncptr_crea_por_defecto();
            muestra_modo(contenedor, datos_panel, modo_de(nivel));
        }
    }
    eleccion_inicial(contenedor, datos_panel);
}

Panel_t* caja_horizontal(const char* nombre)
{
    return panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
}

} // namespace

Componente_t* boton_icono(Panel_t* caja, const char* nombre, Imagen_t* icono, ReceptorAccion_t* receptor,
                          qzbool interruptor, const WCHAR* tooltip, const WCHAR* ayuda)
{
    Componente_t* boton = boton_creaIcono(nombre, icono, receptor);
    comp_setInterruptor(boton, interruptor);
    if (tooltip != nullptr)
        comp_setToolTip_u(boton, tooltip);
    if (ayuda != nullptr || tooltip != nullptr)
        comp_setAyuda_u(boton, ayuda != nullptr ? ayuda : tooltip);
    panel_anade(caja, boton);
    return boton;
}

Panel_t* barra_botones(Panel_t* contenedor, datos_panel_t* datos_panel)
{
    auto* barra = vk::make<BotonesComparacion>();
    Panel_t* botones = caja_horizontal("botones");
    Panel_t* carpeta = caja_horizontal("btns_carpeta");
    Panel_t* compara = caja_horizontal("btns_compara");
    Panel_t* crea = caja_horizontal("btns_crea");
    Panel_t* borra = caja_horizontal("btns_borra");

    auto& t = barra->interruptores;
    const auto ver = [&](const char* nombre, Imagen_t* icono, comptrio_modo_t m, const WCHAR* tooltip,
                         const WCHAR* ayuda) {
        Panel_t* caja = m <= modo::obra ? carpeta : compara;
        t[m - 1] = boton_icono(caja, nombre, icono, vk::action_receiver<muestra>(contenedor, datos_panel, m), CIERTO,
                               tooltip, ayuda);
    };
    const vk::OwnedWide ayuda_usuario =
        ayuda_de_tres(msg_comptrio_ayuda_usuario_1, msg_comptrio_ayuda_usuario_2, msg_comptrio_ayuda_usuario_3);
    const vk::OwnedWide ayuda_obra =
        ayuda_de_tres(msg_comptrio_ayuda_obra_1, msg_comptrio_ayuda_obra_2, msg_comptrio_ayuda_obra_3);
    ver("verDatosPrograma", tricobas_programa(), modo::programa, texto(msg_comptrio_ver_programa),
        texto(msg_comptrio_ayuda_programa));
    ver("verDatosUsuario", tricobas_usuario(), modo::usuario, texto(msg_comptrio_ver_usuario), ayuda_usuario);
    ver("verDatosObra", tricobas_obra(), modo::obra, texto(msg_comptrio_ver_obra), ayuda_obra);
    ver("comparaProgramaUsuario", triconos::triconos_icono_programa_usuario(), modo::programa_usuario,
        texto(msg_comptrio_compara_programa_usuario), nullptr);
    ver("comparaProgramaObra", triconos::triconos_icono_programa_obra(), modo::programa_obra,
        texto(msg_comptrio_compara_programa_obra), nullptr);
    ver("comparaUsuarioObra", triconos::triconos_icono_usuario_obra(), modo::usuario_obra,
        texto(msg_comptrio_compara_usuario_obra), nullptr);

    barra->crea_usuario = boton_icono(crea, "creaDatosUsuario", triconos::triconos_icono_usuario_con_estrella(),
                                      vk::action_receiver<crea_nivel>(contenedor, datos_panel, Nivel::usuario), FALSO,
                                      texto(msg_comptrio_crea_usuario), nullptr);
    barra->crea_obra = boton_icono(crea, "creaDatosObra", triconos::triconos_icono_obra_con_estrella(),
                                   vk::action_receiver<crea_nivel>(contenedor, datos_panel, Nivel::obra), FALSO,
                                   texto(msg_comptrio_crea_obra), nullptr);
    barra->borra_usuario = boton_icono(borra, "borraDatosUsuario", triconos::triconos_icono_usuario_con_aspa(),
                                       vk::action_receiver<borra_nivel>(contenedor, datos_panel, Nivel::usuario), FALSO,
                                       texto(msg_comptrio_borra_usuario), nullptr);
    barra->borra_obra = boton_icono(borra, "borraDatosObra", triconos::triconos_icono_obra_con_aspa(),
                                    vk::action_receiver<borra_nivel>(contenedor, datos_panel, Nivel::obra), FALSO,
                                    texto(msg_comptrio_borra_obra), nullptr);

    for (Panel_t* caja : {carpeta, compara, crea, borra})
        panel_anadePanel(botones, caja);
    // The four groups stand apart, packed at the left above the data.
    const uint16_t separacion = pnpaleta_tamano(vk_tamano::separacion_simple);
    for (uint32_t grupo = 1; grupo < 4; ++grupo)
        panel_setSeparacionColumna(botones, grupo, separacion, 0);
    panel_alinearPegado(botones, vk_alinea::izquierda);
    panel_setMargenVertical(botones, 0, separacion);

    // After its own action, a view or compare button changes only what is
    // shown; a create or delete button also what can be pressed.
    for (Componente_t* interruptor : barra->interruptores)
        vk::on_action<actualiza_barra>(interruptor, barra, datos_panel, FALSO);
    for (Componente_t* boton : {barra->crea_usuario, barra->crea_obra, barra->borra_usuario, barra->borra_obra})
        vk::on_action<actualiza_barra>(boton, barra, datos_panel, CIERTO);
    actualiza_barra(nullptr, barra, datos_panel, CIERTO);
    vk::tie(panel_getComp(botones), barra);
    return botones;
}

} // namespace vk::comptrio
