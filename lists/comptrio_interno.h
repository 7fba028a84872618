// The record of a three-level data panel and what its files share.
#pragma once

#include "vormika/comptrio.h"

#include "support/memory.h"

namespace vk::comptrio {

/// What the panel shows.
using comptrio_modo_t = uint32_t;
namespace modo {
inline constexpr comptrio_modo_t ninguno = 0; // no level: the empty panel, if any
inline constexpr comptrio_modo_t programa = 1;
inline constexpr comptrio_modo_t usuario = 2;
inline constexpr comptrio_modo_t obra = 3;
inline constexpr comptrio_modo_t programa_usuario = 4;
inline constexpr comptrio_modo_t programa_obra = 5;
inline constexpr comptrio_modo_t usuario_obra = 6;
inline constexpr comptrio_modo_t ultimo = usuario_obra;
} // namespace modo

/// The levels the user edits.
enum class Nivel : uint32_t { usuario, obra };

/// One three-level panel, tied to the panel's component. The program datum
/// is the caller's; the user and project data are working copies the record
/// owns, written back to the caller's slots when the dialog is accepted.
struct datos_panel_t
{
    datos_panel_t() = default;
    datos_panel_t(const datos_panel_t&) = delete;
    datos_panel_t& operator=(const datos_panel_t&) = delete;
    ~datos_panel_t();

    void* datos_programa_edicion = nullptr;
    void* datos_usuario_edicion = nullptr;
    void* datos_obra_edicion = nullptr;
    void* datextra = nullptr;
    /// The caller's slot of the level existed when the panel was made.
    qzbool existe_usuario = FALSO;
    qzbool existe_obra = FALSO;
    comptrio_fncptr_destruye_t fncptr_destruye = nullptr;
    comptrio_fncptr_panel_consulta_t fncptr_panel_consulta = nullptr;
    comptrio_fncptr_panel_consulta_datextra_t fncptr_panel_consulta_datextra = nullptr;
    comptrio_fncptr_panel_edicion_t fncptr_panel_edicion = nullptr;
    comptrio_fncptr_panel_edicion_datextra_t fncptr_panel_edicion_datextra = nullptr;
    comptrio_fncptr_crea_por_defecto_t fncptr_crea_por_defecto = nullptr;
    comptrio_fncptr_copia_t fncptr_copia = nullptr;
    comptrio_fncptr_panel_vacio_t fncptr_panel_vacio = nullptr;
    void* dato_panel_vacio = nullptr;
    comptrio_modo_t modo = modo::ninguno;
    uint16_t orientacion = 0;
    qzbool datos_siempre_presentes = FALSO;
};

/// The record's working copy of a level: the slot its edit panels get.
void** copia_de(datos_panel_t* datos_panel, Nivel nivel);
/// The mode that shows one level alone.
comptrio_modo_t modo_de(Nivel nivel);
/// 1 when `modo` shows `nivel`, alone or compared.
bool muestra_nivel(comptrio_modo_t modo, Nivel nivel);

/// Titles of the level panels, in the current language.
const WCHAR* titulo_programa();
const WCHAR* titulo_de(Nivel nivel);

/// The caller's panels, through the callback the record was given (the plain
/// one or the one taking the extra datum).
Panel_t* panel_consulta(const datos_panel_t* datos_panel, void* datos, const WCHAR* titulo);
Panel_t* panel_edicion(const datos_panel_t* datos_panel, void** datos, const WCHAR* titulo);
/// The edit panel of a level's working copy.
Panel_t* panel_de_nivel(datos_panel_t* datos_panel, Nivel nivel);

/// While nothing is shown: the first level with data (project, user,
/// program), else the empty panel.
void eleccion_inicial(Panel_t* contenedor, datos_panel_t* datos_panel);
/// Shows a level or a comparison in place of what the container holds;
/// nothing changes when the data shown are refused.
void muestra_modo(Panel_t* contenedor, datos_panel_t* datos_panel, comptrio_modo_t modo);
/// Two levels side by side (or stacked), with the buttons that copy one over
/// the other.
Panel_t* panel_comparacion(datos_panel_t* datos_panel, comptrio_modo_t modo);
/// The bar of view, compare, create and delete buttons over the container.
Panel_t* barra_botones(Panel_t* contenedor, datos_panel_t* datos_panel);

/// An icon button of the panel's bars: `tooltip` and `ayuda` may be null.
Componente_t* boton_icono(Panel_t* caja, const char* nombre, Imagen_t* icono, ReceptorAccion_t* receptor,
                          qzbool interruptor, const WCHAR* tooltip, const WCHAR* ayuda);

} // namespace vk::comptrio

template <>
struct vk::type_tag<vk::comptrio::datos_panel_t>
{
    static constexpr const char* value = "struct datos_panel_t *";
};
