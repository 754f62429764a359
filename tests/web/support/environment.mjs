// Where the browser tests find what they use; CTest sets these.
import path from 'node:path';

function Required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the browser tests through CTest`);
  return value;
}

export const site = Required('KWIBO_WEB_SITE');
export const referenceProgram = Required('KWIBO_WEB_REFERENCE');
export const soundMeasure = Required('KWIBO_WEB_SOUND');
export const desktopWindowProgram = Required('KWIBO_WEB_DESKTOP_WINDOW');
export const dataFolder = Required('KWIBO_DATA_DIR');
export const chromiumPath = process.env.KWIBO_CHROMIUM || '/usr/bin/chromium';
export const nodeModules = Required('KWIBO_WEB_NODE_MODULES');
export const supportFolder = path.dirname(new URL(import.meta.url).pathname);
// The project's own folder: the page's sources are in its web/.
export const sourceFolder = path.resolve(supportFolder, '..', '..', '..');
