// Web Audio for the game's mixer: browsers let sound start only from a touch or a key, so the
// output opens on the first one.
export function startAudioOnFirstTouch(game) {
  const start = () => {
    for (const kind of ['pointerdown', 'touchend', 'keydown'])
      window.removeEventListener(kind, start, true);
    if (game.hexisleStartAudio) game.hexisleStartAudio();
  };
  for (const kind of ['pointerdown', 'touchend', 'keydown'])
    window.addEventListener(kind, start, true);
}
