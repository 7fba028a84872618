#include "resources/messages.h"

#include "support/message.h"

// Each shared message has translations of its own in Italian, Bulgarian,
// Romanian, Chinese, German, Russian, Polish, Turkish and Japanese.

VK_MESSAGE(msg_botones_aceptar, "botones.msg", 1, 74693,
           {.es = u"Aceptar", .en = u"Accept", .it = u"Accetta", .bg = u"Приеми", .ro = u"Acceptă",
            .zh = u"接受", .de = u"Übernehmen", .ru = u"Принять", .pl = u"Akceptuj", .tr = u"Kabul et",
            .ja = u"承認"})

VK_MESSAGE(msg_botones_cancelar, "botones.msg", 51, 46960,
           {.es = u"Cancelar", .en = u"Cancel", .it = u"Annulla", .bg = u"Отказ", .ro = u"Anulează",
            .zh = u"取消", .de = u"Abbrechen", .ru = u"Отмена", .pl = u"Anuluj", .tr = u"İptal",
            .ja = u"キャンセル"})

VK_MESSAGE(msg_botones_salir, "botones.msg", 101, 74695,
           {.es = u"Salir", .en = u"Exit", .it = u"Esci", .bg = u"Изход", .ro = u"Ieșire", .zh = u"退出",
            .de = u"Beenden", .ru = u"Выход", .pl = u"Wyjdź", .tr = u"Çıkış", .ja = u"終了"})

VK_MESSAGE(msg_botones_si, "botones.msg", 151, 75008,
           {.es = u"Sí", .en = u"Yes", .it = u"Sì", .bg = u"Да", .ro = u"Da", .zh = u"是", .de = u"Ja",
            .ru = u"Да", .pl = u"Tak", .tr = u"Evet", .ja = u"はい"})

VK_MESSAGE(msg_botones_no, "botones.msg", 201, 75009,
           {.es = u"No", .en = u"No", .it = u"No", .bg = u"Не", .ro = u"Nu", .zh = u"否", .de = u"Nein",
            .ru = u"Нет", .pl = u"Nie", .tr = u"Hayır", .ja = u"いいえ"})

VK_MESSAGE(msg_botones_buscar, "botones.msg", 393, 74994,
           {.es = u"Buscar", .en = u"Search", .it = u"Cerca", .bg = u"Търсене", .ro = u"Caută", .zh = u"搜索",
            .de = u"Suchen", .ru = u"Поиск", .pl = u"Szukaj", .tr = u"Ara", .ja = u"検索"})

VK_MESSAGE(msg_entorno_copiar, "entorno.msg", 379, 75005,
           {.es = u"Copiar", .en = u"Copy", .it = u"Copia", .bg = u"Копиране", .ro = u"Copiază", .zh = u"复制",
            .de = u"Kopieren", .ru = u"Копировать", .pl = u"Kopiuj", .tr = u"Kopyala", .ja = u"コピー"})

VK_MESSAGE(msg_entorno_borrar, "entorno.msg", 1700, 74722,
           {.es = u"Borrar", .en = u"Delete", .it = u"Elimina", .bg = u"Изтриване", .ro = u"Șterge",
            .zh = u"删除", .de = u"Löschen", .ru = u"Удалить", .pl = u"Usuń", .tr = u"Sil", .ja = u"削除"})

VK_MESSAGE(msg_entorno_directorio_no_existe, "entorno.msg", 4445, 74814,
           {.es = u"El directorio %s no existe. ¿Desea crearlo?",
            .en = u"The directory %s does not exist. Would you like to create it?",
            .it = u"La cartella %s non esiste. Crearla?",
            .bg = u"Директорията %s не съществува. Желаете ли да я създадете?",
            .ro = u"Directorul %s nu există. Doriți să îl creați?",
            .zh = u"目录 %s 不存在。是否创建？",
            .de = u"Das Verzeichnis %s existiert nicht. Möchten Sie es anlegen?",
            .ru = u"Каталог %s не существует. Создать его?",
            .pl = u"Katalog %s nie istnieje. Czy chcesz go utworzyć?",
            .tr = u"%s dizini mevcut değil. Oluşturmak ister misiniz?",
            .ja = u"ディレクトリ %s は存在しません。作成しますか？"})

VK_MESSAGE(msg_entorno_editar, "entorno.msg", 5018, 74834,
           {.es = u"Editar", .en = u"Edit", .it = u"Modifica", .bg = u"Редактиране", .ro = u"Editează",
            .zh = u"编辑", .de = u"Bearbeiten", .ru = u"Редактировать", .pl = u"Edytuj", .tr = u"Düzenle",
            .ja = u"編集"})

VK_MESSAGE(msg_entorno_asignar, "entorno.msg", 5104, 55238,
           {.es = u"Asignar", .en = u"Assign", .it = u"Assegna", .bg = u"Присвояване", .ro = u"Atribuie",
            .zh = u"分配", .de = u"Zuweisen", .ru = u"Назначить", .pl = u"Przypisz", .tr = u"Ata", .ja = u"割り当て"})

VK_MESSAGE(msg_entorno_anadir, "entorno.msg", 6491, 41919,
           {.es = u"Añadir", .en = u"Add", .it = u"Aggiungi", .bg = u"Добавяне", .ro = u"Adaugă", .zh = u"添加",
            .de = u"Hinzufügen", .ru = u"Добавить", .pl = u"Dodaj", .tr = u"Ekle", .ja = u"追加"})

VK_MESSAGE(msg_entorno_datos_obra, "entorno.msg", 7508, 58433,
           {.es = u"Datos de la obra", .en = u"Project data", .it = u"Dati del progetto",
            .bg = u"Данни за проекта", .ro = u"Datele proiectului", .zh = u"项目数据", .de = u"Projektdaten",
            .ru = u"Данные проекта", .pl = u"Dane projektu", .tr = u"Proje verileri", .ja = u"プロジェクトデータ"})

VK_MESSAGE(msg_entorno_imagenes, "entorno.msg", 7812, 74948,
           {.es = u"Imágenes", .en = u"Images", .it = u"Immagini", .bg = u"Изображения", .ro = u"Imagini",
            .zh = u"图像", .de = u"Bilder", .ru = u"Изображения", .pl = u"Obrazy", .tr = u"Görüntüler",
            .ja = u"画像"})
