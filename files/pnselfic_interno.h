// What the file-name fields share among their files: the kinds of name, the
// field's record, the message box of a refused name and the chooser.
#pragma once

#include "support/text.h"

#include "platform/vk_types.h"

#include <string>

namespace vk_tipo_seleccion {
/// Input files: the file must exist (0 and 1 mean the same).
inline constexpr uint32_t entrada_sin_comprobar = 0;
inline constexpr uint32_t entrada = 1;
/// Output files: an existing one is overwritten only if the user agrees.
inline constexpr uint32_t salida = 4;
inline constexpr uint32_t directorio = 5;
} // namespace vk_tipo_seleccion

namespace vk::pnselfic {

inline constexpr uint32_t respuesta_si = 1;

/// The record of one field, tied to the field's panel; it owns every text.
struct i_datos_panel_t
{
    /// The recent-files keys; a null key means no memory.
    OwnedAnsi clave;
    OwnedWide clave2;
    OwnedWide filtro;
    /// Where the chooser starts when the name gives no directory; never null.
    OwnedWide directorio_defecto;
    /// What the edit is bound to, which writes it in place; never null.
    WCHAR* nombre = nullptr;
    /// Names are shown and given back relative to it when set.
    OwnedWide directorio_base;
    EditText_t* edit = nullptr;
};
inline constexpr const char* tipo_datos_panel = "struct i_datos_panel_t *";

/// True for the kinds that name a file, false for a directory; any other
/// kind is reported and answers false.
bool es_de_fichero(uint32_t tipo);

/// A new text with `nombre` (null: empty) made absolute from
/// `directorio_base`, or a copy of it when there is no base.
WCHAR* absoluta_desde_base(const WCHAR* nombre, const WCHAR* directorio_base);

/// The path a typed name stands for when no base directory applies: a name
/// without a directory part lies in the directory for exported files, with
/// any ':' removed; other names, and the empty one, stay as they are.
std::u16string ruta_que_se_escribe(const WCHAR* nombre);

/// The message, the path on the next line and, after an empty line, the
/// explanation when it has text, in a failure box over `padre`.
void pnselfic_muestra_error_fichero(Dialogo_t* padre, vk_func_mensaje_t mensaje, const WCHAR* ruta,
                                    const WCHAR* explicacion);

/// Runs the chooser of kind `tipo` for `*nombre_in_out`, starting in the
/// name's directory or else in `directorio_inicial` (created when missing).
/// CIERTO when a name was chosen: `*nombre_in_out` is then replaced by it.
qzbool pnselfic_lanza_seleccion_generico(uint32_t tipo, const WCHAR* filtro, const WCHAR* directorio_inicial,
                                         WCHAR** nombre_in_out, Dialogo_t* padre);

} // namespace vk::pnselfic
