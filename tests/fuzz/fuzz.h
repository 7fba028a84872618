// What every fuzz target shares: the toolkit started once on the offscreen
// platform, a private directory for the files the readers are given, the
// internal errors a damaged input raises, and dialogs worked without a person.
#pragma once

#include "platform/serixa.h"
#include "platform/vk_types.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vkfuzz {

/// Starts the toolkit and points XDG_CONFIG_HOME and TMPDIR into a private
/// directory; internal errors are counted, not printed. Once per process.
void arranca(int* argc, char*** argv);
/// The private directory (empty at the start, kept for the whole run).
const std::filesystem::path& carpeta();
/// The internal errors reported since the last call, which are forgotten.
size_t toma_errores();
/// Whether none was reported; those reported stay for the report of the
/// check that fails.
bool sin_errores();

void escribe(const std::filesystem::path& ruta, std::string_view bytes);
std::string lee(const std::filesystem::path& ruta);
std::u16string wide(const std::filesystem::path& ruta);
/// The texts of an array of wide texts (none for null), which is destroyed.
std::vector<std::u16string> textos(ArrCADENA_u array);

/// Runs the panel in an OK/Cancel dialog: `accion` inside it, then OK, and
/// Cancel when a refusal keeps it open. Every message box on the way is
/// answered with its first button. Returns whether the dialog was accepted.
bool en_dialogo(Panel_t* panel, const std::function<void(Dialogo_t*)>& accion);
/// Whether the dialog's window is still up.
bool abierto(Dialogo_t* dialogo);
/// The same for whatever dialog the next call opens: `accion` runs inside
/// the first one that is no message box.
void al_abrir(const std::function<void(Dialogo_t*)>& accion);
/// The component at a path of names ("panel/edit", each the nearest of its
/// name below the one before) in the dialog; null when none.
Componente_t* busca(Dialogo_t* dialogo, const char* ruta);
/// A key pressed and released on the component's widget, as from the
/// keyboard; `texto` is what the key types.
void tecla(Componente_t* comp, int qt_key, int qt_modifiers = 0, std::u16string_view texto = {});
/// The same on the dialog's window, as a key typed with no field in mind.
void tecla(Dialogo_t* dialogo, int qt_key, int qt_modifiers = 0, std::u16string_view texto = {});
/// Each character typed in turn.
void teclea(Componente_t* comp, std::u16string_view texto);

/// Reads `bytes` as an image file of kind `tipo` (vk_tipo_imagen) named
/// with `extension`, through the record of a picture from disk, and checks
/// what the record promises: a picture within the limits whose every pixel
/// can be read, or none; the file's check agreeing with the record; and a
/// record that comes back equal from a save stream.
void comprueba_fichero_de_imagen(uint32_t tipo, const char* extension, const uint8_t* bytes, size_t tamanyo);

/// A broken promise: the input is saved by libFuzzer as a crash.
[[noreturn]] void falla(const char* condicion, const char* fichero, int linea);

} // namespace vkfuzz

#define VKFUZZ_CHECK(condicion) ((condicion) ? void() : vkfuzz::falla(#condicion, __FILE__, __LINE__))
