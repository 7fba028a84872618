// The clipboard, as texts and lines of text, and the system services of the
// machine.
#pragma once

#include "serixa.h"
#include "vk_types.h"

#include <cstddef>
#include <string>
#include <vector>

/// 1 when the clipboard holds a text that is not empty.
qzbool portapapeles_contiene_texto();
/// The clipboard's text as lines (a new array the caller destroys), or null
/// when it holds no text. LF and CRLF both end a line; a final line end adds
/// no line.
ArrCADENA_u portapapeles_lineas_texto_unicode();
/// Puts `texto` on the clipboard as it is.
void portapapeles_set_texto_unicode(const WCHAR* texto);
/// Puts the lines on the clipboard, each ended by a line end.
void portapapeles_set_texto_multilinea_unicode(ArrCADENA_u lineas);

// System services, as the machine's service manager reports them. Where the
// machine has no service manager there are no services.

/// What a service is doing: an index into the list of state texts that the
/// services panel shows.
namespace vk_estado_servicio {
inline constexpr uint32_t reanudando = 0; ///< resuming after a pause
inline constexpr uint32_t pausando = 1;
inline constexpr uint32_t en_pausa = 2;
inline constexpr uint32_t en_marcha = 3;
inline constexpr uint32_t arrancando = 4;
inline constexpr uint32_t parando = 5;
inline constexpr uint32_t parado = 6;
} // namespace vk_estado_servicio

/// One service. Lists read its fields by offset, so the layout is fixed.
#pragma pack(push, 1)
struct qzservic_t
{
    WCHAR* nombre;      ///< the name the service manager knows it by
    WCHAR* descripcion; ///< may be empty
    WCHAR* ruta;        ///< the file that defines it; may be empty
    uint32_t estado;    ///< vk_estado_servicio
};
#pragma pack(pop)
static_assert(offsetof(qzservic_t, nombre) == 0 && offsetof(qzservic_t, descripcion) == 8 &&
              offsetof(qzservic_t, ruta) == 16 && offsetof(qzservic_t, estado) == 24);

/// A new array (tag "qzservic_t") of the machine's services, sorted by name;
/// the caller destroys it with arr_DestruyeEstructurasConTipo and
/// qzservic_destruye. Empty when there is no service manager or it cannot be
/// asked.
ArrPuntero qzservic_obtener_lista_de_servicios();
/// The element functions of such an array.
void* qzservic_copia(const void* servicio);
void qzservic_destruye(void** servicio);

/// What qzservic_ordena asks of the service manager.
namespace vk_orden_servicio {
inline constexpr uint32_t arrancar = 0;
inline constexpr uint32_t parar = 1;
/// Stops the service and keeps it from starting again; deletes no file.
inline constexpr uint32_t desinstalar = 2;
} // namespace vk_orden_servicio
/// Asks the service manager to act on the service `nombre`. 1 when it did.
/// When it did not and `errores` is given, `*errores` receives a new text
/// (freed with widestr_nousar_destruye) of what the manager said, or null.
qzbool qzservic_ordena(uint32_t orden, const WCHAR* nombre, WCHAR** errores);

/// Seam: the program that answers for the service manager's client. It gets
/// the arguments (the program's name first), writes what the program printed
/// into `salida` and `errores` and answers its exit code, or
/// vk_proceso_no_iniciado when there is no such program. Null restores the
/// machine's own client.
using qzservic_ejecutor_t = int32_t (*)(const std::vector<std::string>& argumentos, std::string& salida,
                                        std::string& errores);
void qzservic_prueba_set_ejecutor(qzservic_ejecutor_t ejecutor);
