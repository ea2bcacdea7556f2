#pragma once
// What the text dialog of both programs is opened for: a new text ("Text eingeben"), an
// existing text ("Text bearbeiten"), a new symbol ("Symbol erstellen"), or Velmora's default
// format of marker texts ("Standardeinstellungen Plantexte").

enum class OvxTextEditorPurpose { NewText, EditText, NewSymbol, MarkerTextDefaults };
