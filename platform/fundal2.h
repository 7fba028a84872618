// Date edits. A date is the C library's calendar record; a time value is a
// count of seconds since 1970 in UTC, shown in local time. Written only on
// accept; a text that is no date keeps the dialog open.
#pragma once

#include "vk_types.h"

#include <ctime>

/// Day, month and year of `*fecha`.
Componente_t* cbfecha_edita(const char* nombre, struct tm* fecha);
/// Day and month only; the year of `*fecha` is left as it was.
Componente_t* cbfecha_edita_sin_anyo(const char* nombre, struct tm* fecha);
/// The local date of `*valor`; its time of day is kept.
Componente_t* cbfecha_edita_timet_solo_fecha(const char* nombre, int64_t* valor);
/// The local date and time of `*valor`, to the minute.
Componente_t* cbfecha_edita_timet_fecha_y_hora(const char* nombre, int64_t* valor);

// Source control. The drives where the source-control copies of the files
// lie: number 1 the working version, number 2 the released one. This machine
// has none, so no file is under source control unless a test sets them.
/// The mount path of source-control drive `numero`, lent; null when there is
/// none.
const char* subred_nombre_unidad(uint32_t numero);
/// 1 when the program runs as a released version (drive 2 applies).
qzbool subred_es_version_de_calle();
/// Seam: drive `numero` is `ruta` from now on (null: none).
void subred_prueba_define_unidad(uint32_t numero, const char* ruta);
/// Seam: the program runs as a released version or not.
void subred_prueba_set_version_de_calle(qzbool de_calle);

/// Asks for a text in a modal OK/Cancel dialog over `padre` titled `titulo`,
/// with `etiqueta` beside an edit of at most `max_caracteres` characters that
/// starts with `*texto`. 1 when accepted, and then `*texto` (which may be
/// null) is replaced by a new text through the base allocator; on Cancel it
/// is left as it was.
uint32_t di2_dialogoEditTexto_u(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* etiqueta, WCHAR** texto,
                                uint32_t max_caracteres);

// Image-file records: a picture together with the file it came from. A
// record may be empty (it never had a picture) or blank (its picture was
// taken away); either shows as a transparent picture of one pixel, so that
// whatever scales it never divides by zero.

#include "fundal.h"

struct imagnfic_t;

imagnfic_t* imagnfic_crea_vacia();
imagnfic_t* imagnfic_crea_vacia_en_blanco();
/// A record of a copy of `imagen` (which stays the caller's), from no file.
imagnfic_t* imagnfic_crea_imagen(Imagen_t* imagen);
/// A record of the picture in the file at `path`, read as an image of kind
/// `tipo` (vk_tipo_imagen). When the file cannot be read (missing, damaged,
/// truncated, absurdly large, or a metafile, which is not shown), the
/// record's picture is not valid (imagen_esValida is 0).
imagnfic_t* imagnfic_crea_imagen_de_disco(uint32_t tipo, const WCHAR* path);
/// A new copy; null for null.
imagnfic_t* imagnfic_copia(const imagnfic_t* registro);
/// Frees the record and clears the pointer; tolerates null.
void imagnfic_destruye(imagnfic_t** registro);
/// `destino` takes a copy of everything `origen` holds.
void imagnfic_asigna(imagnfic_t* destino, const imagnfic_t* origen);
/// 1 when both hold the same picture from the same file (two nulls too).
qzbool imagnfic_iguales(const imagnfic_t* a, const imagnfic_t* b);
/// A new picture (the caller's) of the record.
Imagen_t* imagnfic_imagen(const imagnfic_t* registro);
Imagen_t* imagnfic_imagen_copia(const imagnfic_t* registro);
/// The picture's size (1 x 1 for an empty or blank record).
void imagnfic_dimension(const imagnfic_t* registro, uint32_t* ancho, uint32_t* alto);
qzbool imagnfic_es_imagen_vacia_o_en_blanco(const imagnfic_t* registro);
/// The record into the save stream, and back (a new record; a corrupt or
/// truncated stream throws qzarsave_error_t and allocates nothing left over).
void imagnfic_graba(const imagnfic_t* registro, qzarsave_flujo_t flujo);
imagnfic_t* imagnfic_lee(qzarsave_flujo_t flujo);

// The pictures of the three levels data may live at: the data that come with
// the program, the user's own data and the data of one project. Each call
// gives a new image, 16 pixels square (with a 32-pixel one for larger
// controls), that belongs to the caller or to the component it is handed to.
Imagen_t* tricobas_programa();
Imagen_t* tricobas_usuario();
Imagen_t* tricobas_obra();

// Service control, through the machine's service manager (fundalw.h). Each
// answers 1 when the manager did what was asked.
/// Starts the service. With `avisa` 1 a refusal is shown over `padre` with
/// what the manager said.
qzbool lanzaservicio_arranca_un_servicio_sistema(Dialogo_t* padre, const WCHAR* nombre, qzbool avisa);
qzbool lanzaservicio_para_un_servicio_sistema(const WCHAR* nombre);
/// Stops the service and keeps it from starting again; deletes no file.
qzbool lanzaservicio_detener_y_desinstalar_servicio_sistema(const WCHAR* nombre);
