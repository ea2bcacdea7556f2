// The texts of the tips dialog: tip 1 on the tool tips of the program, tips 2 to 21 on leading
// and talking with people on site.
#include "kavtipswidget.h"

#include <QCoreApplication>

namespace {
// The German literals are both the source text and the lookup key for translations, so changing
// even one character loses the existing translation until the translation files are updated.
// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it as it is; its context must
// match the one used in tipTexts. The compiler joins the pieces of a tip without adding anything,
// so each piece that ends between two words needs its trailing space. The texts are inserted into
// a page as HTML, so a literal ampersand or angle bracket has to be written as an entity.
const char *const Tips[] = {
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 1:</b><br />Hinweis: Um Hinweise zu dem jeweiligen Eingabefeld zu erhalten, können Sie "
                      "den Mauszeiger über das entsprechende Element bewegen, es erscheint dann eine kurze "
                      "Beschreibung."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 2:</b><br />Kritik verletzt, auch wenn sie berechtigt ist. Wer kritisiert wird, fühlt "
                      "sich in seiner Ehre getroffen und verteidigt sich, rechtfertigt sich oder greift an. Rechnen "
                      "Sie mit dieser Reaktion und nehmen Sie sie nicht persönlich: Sie ist kein Zeichen von "
                      "Uneinsichtigkeit, sondern der erste Schritt, mit der Kritik fertig zu werden."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 3:</b><br />Kritisieren Sie unter vier Augen, nie vor der Kolonne oder dem Bauherrn. "
                      "Sehen Sie Ihrem Gegenüber dabei in die Augen und bleiben Sie bei der Sache: Stellen Sie den "
                      "Ist-Zustand dem Soll-Zustand gegenüber, statt über die Person zu urteilen."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 4:</b><br />Beginnen Sie ein Kritikgespräch mit einer ehrlichen Anerkennung dessen, was "
                      "gut gelaufen ist. Wer sich zuerst gesehen fühlt, hört danach auch die Kritik an und ist eher "
                      "bereit, etwas zu ändern."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 5:</b><br />Lassen Sie Ihrem Gegenüber in einer Auseinandersetzung einen Ausweg, bei "
                      "dem es sein Gesicht wahren kann. Wer vor anderen bloßgestellt wird, arbeitet nicht mehr mit "
                      "Ihnen, sondern gegen Sie – auch wenn Sie in der Sache recht hatten."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 6:</b><br />Zeigen Sie einen Fehler nicht sofort selbst auf, sondern fragen Sie so, dass "
                      "Ihr Gegenüber ihn selbst entdeckt: „Wie haben Sie das Maß genommen?“ Ein selbst gefundener "
                      "Fehler wird bereitwilliger behoben und seltener wiederholt."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 7:</b><br />Anweisungen, die Mehrarbeit verursachen, werden nur befolgt, wenn Ihre "
                      "Autorität anerkannt ist. Klären Sie vorher, ob Sie weisungsbefugt sind, und treten Sie dann "
                      "so auf, dass daran kein Zweifel entsteht."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 8:</b><br />Halten Sie eine freundliche Distanz zu den Firmen auf der Baustelle. "
                      "Vermeiden Sie Witze auf Kosten anderer und nehmen Sie keine großzügigen Einladungen an: Wer "
                      "Ihnen etwas schuldig zu sein glaubt, erwartet später Nachsicht."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 9:</b><br />Sprechen Sie die Sprache Ihres Zuhörers. Mit dem Polier reden Sie anders als "
                      "mit dem Architekten oder dem Bauherrn. Fachbegriffe, die der andere nicht kennt, schaffen "
                      "Abstand und führen zu Missverständnissen."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 10:</b><br />Sprechen Sie in kurzen Sätzen und halten Sie Blickkontakt, damit Sie sehen, "
                      "ob Sie verstanden wurden. Was wichtig ist, halten Sie zusätzlich schriftlich fest – zum "
                      "Beispiel im Bautagesbericht."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 11:</b><br />Vermeiden Sie herabsetzende Wendungen wie „Das kann doch jeder“ oder „Schon "
                      "wieder Sie“. Solche Sätze bleiben lange im Gedächtnis und verderben die Zusammenarbeit für den "
                      "Rest der Bauzeit."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 12:</b><br />Wenn eine Forderung nicht erfüllt wird, wiederholen Sie sie ruhig und "
                      "unverändert, ohne sie jedes Mal neu zu begründen. Jede neue Begründung lädt zu einer neuen "
                      "Diskussion ein."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 13:</b><br />Geben Sie nicht nach, nur um des lieben Friedens willen. Ein Zugeständnis, "
                      "das Sie nicht vertreten können, wird zur Regel, auf die sich andere später berufen."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 14:</b><br />Bestehen Sie darauf, dass jede Firma auf der Baustelle einen "
                      "deutschsprachigen Ansprechpartner benennt. Anweisungen, die nicht verstanden werden, können "
                      "nicht befolgt werden – und Missverständnisse gehen am Ende zu Ihren Lasten."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 15:</b><br />Loben Sie konkret und sparsam: Nennen Sie, was genau gut war. Ein Lob für "
                      "eine bestimmte Leistung wirkt; ein allgemeines „Gut gemacht“ zu jeder Gelegenheit verliert "
                      "schnell seinen Wert."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 16:</b><br />Regeln stehen auf der Baustelle nicht zur Diskussion. Sicherheit, Ordnung und "
                      "vereinbarte Abläufe gelten für alle; wer über sie verhandelt, lädt dazu ein, sie zu "
                      "umgehen."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 17:</b><br />Korrigieren Sie jede, auch die kleinste Abweichung von einer Regel sofort. "
                      "Was Sie einmal stillschweigend hinnehmen, gilt von da an als erlaubt."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 18:</b><br />Erteilen Sie Anweisungen klar und ohne Entschuldigung, und lassen Sie sich "
                      "nicht auf eine Diskussion darüber ein, ob sie nötig sind. Eine Anweisung mit „Wenn es Ihnen "
                      "nichts ausmacht“ ist eine Bitte, die abgelehnt werden kann."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 19:</b><br />Bleiben Sie höflich und respektvoll, auch wenn der Ton rauer wird. Wer "
                      "selbst die Fassung behält, behält auch die Führung des Gesprächs."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 20:</b><br />Sympathie entsteht über Gemeinsamkeiten: die Heimatregion, den Sportverein, "
                      "die gemeinsame Ausbildung. Ein kurzes Gespräch darüber erleichtert später auch schwierige "
                      "Gespräche über die Arbeit."),
    QT_TRANSLATE_NOOP("KAVTipsWidget",
                      "<b>Nr. 21:</b><br />Erfahrene Gegenspieler kennen jede Ausrede. Stellen Sie ihnen gegenüber "
                      "harte, eindeutige Forderungen mit Frist und halten Sie das Ergebnis schriftlich fest; "
                      "Entgegenkommen wird hier leicht als Schwäche ausgelegt."),
};
} // namespace

// Looks up each tip in the language installed at the moment of the call. The translation cannot be
// done in the table itself, because that is initialised at program start, before a translator can
// be installed. The dialog fetches the list once in its constructor, so an open dialog keeps its
// language. The order of the table is also the order of display, and the dialog stores the index
// of the last tip shown: moving or inserting tips changes which one comes next for a user, while
// adding at the end does not.
QStringList KAVTipsWidget::tipTexts()
{
    QStringList texts;
    // The loop takes the length from the table, so a new tip needs no count changed here. The
    // number in each text is written by hand, however, and must be kept one above the index: index
    // 0 holds number 1 and index 20 holds number 21. A tip without a translation comes back in
    // German instead of being left out.
    for (const char *tip : Tips)
        texts << QCoreApplication::translate("KAVTipsWidget", tip);
    // The list is equally long in every language, so a stored index still means the same tip after
    // the language is changed.
    return texts;
}
