// axe-core, run in the page as an auditor runs it: the findings that count
// here are every violation of WCAG 2.0 or 2.1 at level A or AA, and every
// serious or critical one of any rule.
import path from 'node:path';

import {nodeModules} from './environment.mjs';

const kWcagTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
const kGrave = ['serious', 'critical'];

// The page's findings, each as its rule, impact and the elements it names.
export async function AxeFindings(page) {
  if (!(await page.evaluate(() => 'axe' in window))) {
    await page.addScriptTag({path: path.join(nodeModules, 'axe-core', 'axe.min.js')});
  }
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations
      .filter((v) => kGrave.includes(v.impact) || v.tags.some((tag) => kWcagTags.includes(tag)))
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}
