/*
 * Packs each kind of outside event into an Entry and hands it to the one listener within the same
 * call. Nothing is stored, so events noted while no listener is set are gone.
 */
#include "engine/core/InputLog.h"

namespace engine {
namespace {

InputLog::Listener& TheListener() {
  static InputLog::Listener listener;
  return listener;
}

}  // namespace

void InputLog::SetListener(Listener listener) { TheListener() = std::move(listener); }

void InputLog::Note(const Entry& entry) {
  // Calling an empty std::function throws, hence the test.
  if (TheListener()) TheListener()(entry);
}

void InputLog::NotePointer(const PointerEvent& event) {
  // An Entry's kind defaults to Pointer, so only the event needs filling in.
  Entry entry;
  entry.pointer = event;
  Note(entry);
}

void InputLog::NoteKey(Entry::Kind upOrDown, KeyCode key) {
  Entry entry;
  entry.kind = upOrDown;
  entry.key = key;
  Note(entry);
}

void InputLog::NoteFocus(bool hasFocus) {
  Entry entry;
  entry.kind = Entry::Kind::Focus;
  entry.value = hasFocus;
  Note(entry);
}

void InputLog::NoteClose() {
  Entry entry;
  entry.kind = Entry::Kind::Close;
  Note(entry);
}

void InputLog::NoteScreenSize(int width, int height) {
  Entry entry;
  entry.kind = Entry::Kind::ScreenSize;
  entry.width = width;
  entry.height = height;
  Note(entry);
}

void InputLog::NoteAdvert(bool success) {
  Entry entry;
  entry.kind = Entry::Kind::Advert;
  entry.value = success;
  Note(entry);
}

}  // namespace engine
