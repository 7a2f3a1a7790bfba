<?xml version="1.0" encoding="UTF-8"?>
<!--
  Quorel design report: the page of every report language.

  Turns the design engine's result file (quorelresult) into one HTML page. Not a report on its own:
  a language sheet (reporten.xslt, report_cn.xslt) imports it and gives every text it shows:
  - "lang.code" (the page's language) and "lang.fonts" (the CSS font list);
  - one "txt.*" variable per label this sheet shows (the engine tests check that each language
    sheet gives exactly the names used here);
  - the template "valvesizewarning" (params "name", a valve's label, and "high", true for the upper
    limit), the sentence of a pipe size warning, whose word order differs between languages.
  Being imported, every template here yields to one of the same name in the language sheet.

  Conventions of the result file that this sheet relies on:
  - Unit labels and the water-quality texts hold HTML character references ("m&sup3;/h" once the
    XML is read); they come from the engine's own tables and are copied as HTML source, but for the
    time units, which each language writes its own way.
  - The designer, project, date and design basis texts are HTML source as well: "<" and ">" of
    the user's text stand as "&lt;" and "&gt;", a line break as "<br />". The "text" template
    turns them back into characters and line breaks, so no user text can become markup.
  - A section whose "shown" attribute is "false" is left out.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"
              doctype-public="-//W3C//DTD HTML 4.01//EN" doctype-system="http://www.w3.org/TR/html4/strict.dtd"/>
  <xsl:strip-space elements="*"/>

  <xsl:variable name="r" select="/quorelresult"/>

  <!-- ===================================================================== page -->
  <xsl:template match="/">
    <html lang="{$lang.code}">
      <head>
        <title>
          <xsl:value-of select="$txt.title"/>
          <xsl:call-template name="text">
            <xsl:with-param name="t" select="$r/projectinfo/@name"/>
            <xsl:with-param name="flat" select="true()"/>
          </xsl:call-template>
        </title>
        <style type="text/css">
          body { font-family: <xsl:value-of select="$lang.fonts"/>; font-size: 10pt;
                 color: #1a1a1a; background: #ffffff; margin: 16px 24px; }
          h1 { font-size: 17pt; color: #0b4f78; border-bottom: 3px solid #0b4f78; padding-bottom: 4px; }
          h2 { font-size: 12.5pt; color: #0b4f78; border-bottom: 1px solid #9ab8cc; margin-top: 22px;
               padding-bottom: 2px; }
          h3 { font-size: 10.5pt; color: #2b5d7c; margin: 12px 0 4px 0; }
          table { border-collapse: collapse; margin: 4px 0 8px 0; }
          th, td { border: 1px solid #b7c9d6; padding: 3px 8px; text-align: left; vertical-align: top; }
          th { background: #e4eef5; font-weight: bold; }
          td.num { text-align: right; white-space: nowrap; }
          table.pairs th { width: 230px; }
          table.pairs td { min-width: 180px; }
          tr.total td { font-weight: bold; background: #f2f6f9; }
          tr.warning td { background: #fff4e0; }
          tr.nowarning td { color: #2e6b2e; }
          p.note { color: #8a5a00; font-style: italic; margin: 2px 0 8px 0; }
          div.pfd { margin: 8px 0 12px 0; }
          div.pfd img { border: 1px solid #b7c9d6; }
          div.basis { border: 1px solid #b7c9d6; padding: 6px 8px; background: #fafcfd; }
          .unit { color: #4d4d4d; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="$txt.heading"/></h1>
        <xsl:apply-templates select="$r/projectinfo"/>
        <xsl:call-template name="diagrams"/>
        <xsl:apply-templates select="$r/feedwater[@shown='true']"/>
        <xsl:apply-templates select="$r/productwater[@shown='true']"/>
        <xsl:apply-templates select="$r/systeminfo[@shown='true']"/>
        <xsl:apply-templates select="$r/backwash"/>
        <xsl:apply-templates select="$r/ceb"/>
        <xsl:apply-templates select="$r/cip"/>
        <xsl:apply-templates select="$r/flowtable[@shown='true']"/>
        <xsl:apply-templates select="$r/tanktable[@shown='true']"/>
        <xsl:apply-templates select="$r/valvetable[@shown='true']"/>
        <xsl:apply-templates select="$r/chemicaltable[@shown='true']"/>
        <xsl:apply-templates select="$r/powertable[@shown='true']"/>
        <xsl:apply-templates select="$r/powercosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/chemcosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/totalcosttable[@shown='true']"/>
        <xsl:apply-templates select="$r/bwparamtable[@shown='true']"/>
        <xsl:apply-templates select="$r/opctable[@shown='true']"/>
        <xsl:apply-templates select="$r/designwarnings"/>
      </body>
    </html>
  </xsl:template>

  <!-- ===================================================================== helpers -->

  <!-- A text of the user (HTML source with "&lt;", "&gt;" and "<br />") as characters and line
       breaks; with flat, a line break becomes a blank. Long texts are halved at a point where no
       escape sequence is cut, so the recursion stays shallow for any length. -->
  <xsl:template name="text">
    <xsl:param name="t"/>
    <xsl:param name="flat" select="false()"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 64">
        <xsl:variable name="mid" select="floor($n div 2)"/>
        <xsl:variable name="second" select="substring($t, $mid + 1)"/>
        <xsl:variable name="ka" select="string-length(substring-before($second, '&amp;')) + $n * number(not(contains($second, '&amp;')))"/>
        <xsl:variable name="kl" select="string-length(substring-before($second, '&lt;')) + $n * number(not(contains($second, '&lt;')))"/>
        <xsl:variable name="k" select="$ka * number($ka &lt;= $kl) + $kl * number($kl &lt; $ka)"/>
        <!-- Cut before the next escape after the middle; without one, past the longest escape
             that can begin at the middle. -->
        <xsl:variable name="cut" select="$mid + $k * number($k &lt; $n) + 5 * number($k &gt;= $n)"/>
        <xsl:call-template name="text">
          <xsl:with-param name="t" select="substring($t, 1, $cut)"/>
          <xsl:with-param name="flat" select="$flat"/>
        </xsl:call-template>
        <xsl:call-template name="text">
          <xsl:with-param name="t" select="substring($t, $cut + 1)"/>
          <xsl:with-param name="flat" select="$flat"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '&amp;') or contains($t, '&lt;')">
        <xsl:variable name="pa" select="string-length(substring-before($t, '&amp;')) + $n * number(not(contains($t, '&amp;')))"/>
        <xsl:variable name="pl" select="string-length(substring-before($t, '&lt;')) + $n * number(not(contains($t, '&lt;')))"/>
        <xsl:choose>
          <xsl:when test="$pa &lt; $pl">
            <xsl:value-of select="substring($t, 1, $pa)"/>
            <xsl:variable name="rest" select="substring($t, $pa + 1)"/>
            <xsl:choose>
              <xsl:when test="starts-with($rest, '&amp;lt;')">
                <xsl:text>&lt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 5)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:when test="starts-with($rest, '&amp;gt;')">
                <xsl:text>&gt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 5)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:otherwise>
                <xsl:text>&amp;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 2)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:when>
          <xsl:otherwise>
            <xsl:value-of select="substring($t, 1, $pl)"/>
            <xsl:variable name="rest" select="substring($t, $pl + 1)"/>
            <xsl:choose>
              <xsl:when test="starts-with($rest, '&lt;br /&gt;')">
                <xsl:choose>
                  <xsl:when test="$flat"><xsl:text> </xsl:text></xsl:when>
                  <xsl:otherwise><br/></xsl:otherwise>
                </xsl:choose>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 7)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:when>
              <xsl:otherwise>
                <xsl:text>&lt;</xsl:text>
                <xsl:call-template name="text">
                  <xsl:with-param name="t" select="substring($rest, 2)"/>
                  <xsl:with-param name="flat" select="$flat"/>
                </xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:otherwise>
        </xsl:choose>
      </xsl:when>
      <xsl:otherwise>
        <xsl:value-of select="$t"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- An engine label (unit or water-quality text) with its character references; the time units
       as the language writes them. -->
  <xsl:template name="label">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'day'"><xsl:value-of select="$txt.unit.day"/></xsl:when>
      <xsl:when test="$t = 'day(s)'"><xsl:value-of select="$txt.unit.days"/></xsl:when>
      <xsl:when test="$t = 'h'"><xsl:value-of select="$txt.unit.h"/></xsl:when>
      <xsl:when test="$t = 'min'"><xsl:value-of select="$txt.unit.min"/></xsl:when>
      <xsl:when test="$t = 's'"><xsl:value-of select="$txt.unit.s"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t" disable-output-escaping="yes"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A number followed by its unit. -->
  <xsl:template name="vu">
    <xsl:param name="v"/>
    <xsl:param name="u"/>
    <xsl:value-of select="$v"/>
    <xsl:if test="string($u) != ''">
      <xsl:text> </xsl:text>
      <span class="unit"><xsl:call-template name="label"><xsl:with-param name="t" select="$u"/></xsl:call-template></span>
    </xsl:if>
  </xsl:template>

  <!-- The value and unit of an element such as <flux value='..' unit='..' />. -->
  <xsl:template match="*" mode="vu">
    <xsl:call-template name="vu">
      <xsl:with-param name="v" select="@value"/>
      <xsl:with-param name="u" select="@unit"/>
    </xsl:call-template>
  </xsl:template>

  <!-- One row of a two-column table. -->
  <xsl:template name="pair">
    <xsl:param name="name"/>
    <xsl:param name="node"/>
    <tr><th><xsl:value-of select="$name"/></th><td><xsl:apply-templates select="$node" mode="vu"/></td></tr>
  </xsl:template>

  <!-- An image path as a URL: the characters that would end the path are escaped. -->
  <xsl:template name="url">
    <xsl:param name="t"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$n &gt; 32">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring($t, 1, floor($n div 2))"/></xsl:call-template>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring($t, floor($n div 2) + 1)"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '%')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '%')"/></xsl:call-template>
        <xsl:text>%25</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '%')"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '#')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '#')"/></xsl:call-template>
        <xsl:text>%23</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '#')"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="contains($t, '?')">
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-before($t, '?')"/></xsl:call-template>
        <xsl:text>%3F</xsl:text>
        <xsl:call-template name="url"><xsl:with-param name="t" select="substring-after($t, '?')"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="yesno">
    <xsl:param name="b"/>
    <xsl:choose>
      <xsl:when test="$b = 'true'"><xsl:value-of select="$txt.yes"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$txt.no"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- ===================================================================== project -->
  <xsl:template match="projectinfo">
    <table class="pairs">
      <tr><th><xsl:value-of select="$txt.project"/></th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@name"/></xsl:call-template></td></tr>
      <tr><th><xsl:value-of select="$txt.designer"/></th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@designer"/></xsl:call-template></td></tr>
      <tr><th><xsl:value-of select="$txt.date"/></th><td><xsl:call-template name="text"><xsl:with-param name="t" select="@date"/></xsl:call-template></td></tr>
      <xsl:if test="$r/module/@name != ''">
        <tr><th><xsl:value-of select="$txt.module"/></th><td><xsl:value-of select="$r/module/@name"/></td></tr>
      </xsl:if>
    </table>
  </xsl:template>

  <xsl:template name="diagrams">
    <h2><xsl:value-of select="$txt.pfd"/></h2>
    <xsl:apply-templates select="$r/pfdimgpath"/>
    <h3><xsl:value-of select="$txt.pfd.overview"/></h3>
    <xsl:apply-templates select="$r/pfd1imgpath"/>
  </xsl:template>

  <xsl:template match="pfdimgpath | pfd1imgpath">
    <div class="pfd">
      <img>
        <xsl:attribute name="src"><xsl:call-template name="url"><xsl:with-param name="t" select="@url"/></xsl:call-template></xsl:attribute>
        <xsl:attribute name="alt"><xsl:value-of select="$txt.pfd"/></xsl:attribute>
      </img>
    </div>
  </xsl:template>

  <!-- ===================================================================== feed and product water -->
  <xsl:template name="waterclass">
    <xsl:param name="c"/>
    <xsl:choose>
      <xsl:when test="$c = 0"><xsl:value-of select="$txt.waterclass.waste"/></xsl:when>
      <xsl:when test="$c = 1"><xsl:value-of select="$txt.waterclass.surfaceturbid"/></xsl:when>
      <xsl:when test="$c = 2"><xsl:value-of select="$txt.waterclass.surfaceclear"/></xsl:when>
      <xsl:when test="$c = 3"><xsl:value-of select="$txt.waterclass.sea"/></xsl:when>
      <xsl:when test="$c = 4"><xsl:value-of select="$txt.waterclass.pretreated"/></xsl:when>
      <xsl:when test="$c = 5"><xsl:value-of select="$txt.waterclass.municipal"/></xsl:when>
      <xsl:when test="$c = 6"><xsl:value-of select="$txt.waterclass.ground"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$c"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="feedwater">
    <h2><xsl:value-of select="$txt.feedwater"/></h2>
    <table class="pairs">
      <tr><th><xsl:value-of select="$txt.watertype"/></th><td><xsl:call-template name="waterclass"><xsl:with-param name="c" select="@type"/></xsl:call-template></td></tr>
      <tr>
        <th><xsl:value-of select="$txt.temp.min"/></th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="feedtemperature/@minvalue"/><xsl:with-param name="u" select="feedtemperature/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th><xsl:value-of select="$txt.temp.design"/></th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="feedtemperature/@avgvalue"/><xsl:with-param name="u" select="feedtemperature/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="quality"><xsl:with-param name="name" select="$txt.turbidity"/><xsl:with-param name="e" select="feedntu"/></xsl:call-template>
      <xsl:call-template name="quality"><xsl:with-param name="name" select="$txt.toc"/><xsl:with-param name="e" select="feedtoc"/></xsl:call-template>
      <xsl:call-template name="quality"><xsl:with-param name="name" select="$txt.tss"/><xsl:with-param name="e" select="feedtss"/></xsl:call-template>
    </table>
    <xsl:if test="string(designbasis) != ''">
      <h3><xsl:value-of select="$txt.designbasis"/></h3>
      <div class="basis"><xsl:call-template name="text"><xsl:with-param name="t" select="string(designbasis)"/></xsl:call-template></div>
    </xsl:if>
  </xsl:template>

  <!-- A water-quality class: "0" means the value is not known. -->
  <xsl:template name="quality">
    <xsl:param name="name"/>
    <xsl:param name="e"/>
    <tr>
      <th><xsl:value-of select="$name"/></th>
      <td>
        <xsl:choose>
          <xsl:when test="$e/@value = '0'"><xsl:value-of select="$txt.notknown"/></xsl:when>
          <xsl:otherwise>
            <xsl:call-template name="label"><xsl:with-param name="t" select="$e/@value"/></xsl:call-template>
            <xsl:text> </xsl:text>
            <span class="unit"><xsl:value-of select="$e/@unit"/></span>
          </xsl:otherwise>
        </xsl:choose>
      </td>
    </tr>
  </xsl:template>

  <xsl:template match="productwater">
    <h2><xsl:value-of select="$txt.productwater"/></h2>
    <table class="pairs">
      <tr>
        <th><xsl:value-of select="$txt.turbidity"/></th>
        <td>
          <xsl:call-template name="label"><xsl:with-param name="t" select="prodntu/@value"/></xsl:call-template>
          <xsl:text> </xsl:text>
          <span class="unit"><xsl:value-of select="prodntu/@unit"/></span>
        </td>
      </tr>
      <tr><th><xsl:value-of select="$txt.sdi"/></th><td><xsl:call-template name="label"><xsl:with-param name="t" select="prodsdi/@value"/></xsl:call-template></td></tr>
    </table>
  </xsl:template>

  <!-- ===================================================================== system -->
  <xsl:template match="systeminfo">
    <h2><xsl:value-of select="$txt.system"/></h2>
    <table class="pairs">
      <tr>
        <th><xsl:value-of select="$txt.designmode"/></th>
        <td>
          <xsl:choose>
            <xsl:when test="@bsameflux = 'true'"><xsl:value-of select="$txt.constantflux"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$txt.constantpressure"/></xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr><th><xsl:value-of select="$txt.largesystem"/></th><td><xsl:call-template name="yesno"><xsl:with-param name="b" select="@blargesystem"/></xsl:call-template></td></tr>
      <tr><th><xsl:value-of select="$txt.skids"/></th><td><xsl:value-of select="$r/skids/@number"/></td></tr>
      <tr><th><xsl:value-of select="$txt.skids.standby"/></th><td><xsl:value-of select="$r/skids/@backupnumber"/></td></tr>
      <tr><th><xsl:value-of select="$txt.modulesperskid"/></th><td><xsl:value-of select="$r/moduleperskid/@number"/></td></tr>
      <tr><th><xsl:value-of select="$txt.modules"/></th><td><xsl:value-of select="$r/totalmodule/@number"/></td></tr>
      <tr><th><xsl:value-of select="$txt.modules.standby"/></th><td><xsl:value-of select="$r/totalmodule/@backupnumber"/></td></tr>
      <tr>
        <th><xsl:value-of select="$txt.filtrationmode"/></th>
        <td>
          <xsl:choose>
            <xsl:when test="$r/filtratemode/@value = 1"><xsl:value-of select="$txt.crossflow"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$txt.fullflow"/></xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th><xsl:value-of select="$txt.flux.design"/></th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtrateflux/@valuea"/><xsl:with-param name="u" select="$r/filtrateflux/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th><xsl:value-of select="$txt.flux.min"/></th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtrateflux/@valuem"/><xsl:with-param name="u" select="$r/filtrateflux/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th><xsl:value-of select="$txt.cipflux.design"/></th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtratefluxdurcip/@valuea"/><xsl:with-param name="u" select="$r/filtratefluxdurcip/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th><xsl:value-of select="$txt.cipflux.min"/></th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/filtratefluxdurcip/@valuem"/><xsl:with-param name="u" select="$r/filtratefluxdurcip/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.recovery"/><xsl:with-param name="node" select="$r/recovery"/></xsl:call-template>
      <tr>
        <th><xsl:value-of select="$txt.tmp.design"/></th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/initialtmp/@valuea"/><xsl:with-param name="u" select="$r/initialtmp/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <th><xsl:value-of select="$txt.tmp.min"/></th>
        <td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/initialtmp/@valuem"/><xsl:with-param name="u" select="$r/initialtmp/@unit"/></xsl:call-template></td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.skidflow"/><xsl:with-param name="node" select="$r/perskidproductflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.outletpressure"/><xsl:with-param name="node" select="$r/productpressure"/></xsl:call-template>
      <tr><th><xsl:value-of select="$txt.chemstorage"/></th><td><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/chemstorage/@days"/><xsl:with-param name="u" select="$r/chemstorage/@unit"/></xsl:call-template></td></tr>
    </table>
    <xsl:apply-templates select="$r/module"/>
    <xsl:apply-templates select="$r/strainer"/>
  </xsl:template>

  <!-- Each dimension in two units on one row. -->
  <xsl:template match="module">
    <h3><xsl:value-of select="$txt.module"/><xsl:text> </xsl:text><xsl:value-of select="@name"/></h3>
    <table class="pairs">
      <tr><th><xsl:value-of select="$txt.area"/></th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="area"/></xsl:call-template></td></tr>
      <tr><th><xsl:value-of select="$txt.length"/></th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="length"/></xsl:call-template></td></tr>
      <tr><th><xsl:value-of select="$txt.volume"/></th><td><xsl:call-template name="twounits"><xsl:with-param name="e" select="cubage"/></xsl:call-template></td></tr>
    </table>
  </xsl:template>

  <xsl:template name="twounits">
    <xsl:param name="e"/>
    <xsl:apply-templates select="$e[1]" mode="vu"/>
    <xsl:if test="$e[2]">
      <xsl:text> (</xsl:text><xsl:apply-templates select="$e[2]" mode="vu"/><xsl:text>)</xsl:text>
    </xsl:if>
  </xsl:template>

  <xsl:template match="strainer">
    <h3><xsl:value-of select="$txt.strainer"/></h3>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.recovery"/><xsl:with-param name="node" select="recovery"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.poresize"/><xsl:with-param name="node" select="poresize"/></xsl:call-template>
    </table>
  </xsl:template>

  <!-- ===================================================================== backwash, CEB, CIP -->
  <xsl:template match="backwash">
    <h2><xsl:value-of select="$txt.backwash"/></h2>
    <table class="pairs">
      <tr>
        <th><xsl:value-of select="$txt.bwwater"/></th>
        <td>
          <xsl:choose>
            <xsl:when test="@watertype = 1"><xsl:value-of select="$txt.roconcentrate"/></xsl:when>
            <xsl:when test="@watertype = 2"><xsl:value-of select="$txt.ropermeate"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$txt.uffiltrate"/></xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th><xsl:value-of select="$txt.ffwater"/></th>
        <td>
          <xsl:choose>
            <xsl:when test="@ffwithfiltratewater = 1"><xsl:value-of select="$txt.uffiltrate"/></xsl:when>
            <xsl:when test="@ffwithfiltratewater = 2"><xsl:value-of select="$txt.othersource"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$txt.feedwater"/></xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <tr>
        <th><xsl:value-of select="$txt.oxidantdosing"/></th>
        <td>
          <xsl:choose>
            <xsl:when test="@oxdloc = 'atsource'"><xsl:value-of select="$txt.atsource"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$txt.inbwwater"/></xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.bwflux"/><xsl:with-param name="node" select="flux"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.airflow"/><xsl:with-param name="node" select="airflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.ffflow"/><xsl:with-param name="node" select="ffflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.bwinterval"/><xsl:with-param name="node" select="bwfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.airinterval"/><xsl:with-param name="node" select="airfreq"/></xsl:call-template>
      <tr><th><xsl:value-of select="$txt.bwrepeats"/></th><td><xsl:value-of select="bwrepeatetime/@value"/></td></tr>
      <tr><th><xsl:value-of select="$txt.bwskids"/></th><td><xsl:value-of select="bwskid/@value"/></td></tr>
    </table>
    <h3><xsl:value-of select="$txt.bwsteps"/></h3>
    <table>
      <tr>
        <th><xsl:value-of select="$txt.step.airinlet"/></th><th><xsl:value-of select="$txt.step.bleed"/></th><th><xsl:value-of select="$txt.step.bw1"/></th><th><xsl:value-of select="$txt.step.bw2"/></th><th><xsl:value-of select="$txt.step.ff"/></th><th><xsl:value-of select="$txt.step.valveaction"/></th>
      </tr>
      <tr>
        <xsl:apply-templates select="duration/@airinlet" mode="duration"/>
        <xsl:apply-templates select="duration/@bleeding" mode="duration"/>
        <xsl:apply-templates select="duration/@bw1" mode="duration"/>
        <xsl:apply-templates select="duration/@bw2" mode="duration"/>
        <xsl:apply-templates select="duration/@ff" mode="duration"/>
        <xsl:apply-templates select="duration/@valveact" mode="duration"/>
      </tr>
    </table>
  </xsl:template>

  <xsl:template match="@*" mode="duration">
    <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="."/><xsl:with-param name="u" select="../@unit"/></xsl:call-template></td>
  </xsl:template>

  <xsl:template match="ceb">
    <h2><xsl:value-of select="$txt.ceb"/></h2>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.cebflux"/><xsl:with-param name="node" select="flux"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.alkinterval"/><xsl:with-param name="node" select="alkfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.acdinterval"/><xsl:with-param name="node" select="acdfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.dosingtime"/><xsl:with-param name="node" select="dosingduration"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.soaktime"/><xsl:with-param name="node" select="soakduration"/></xsl:call-template>
    </table>
  </xsl:template>

  <xsl:template match="cip">
    <h2><xsl:value-of select="$txt.cip"/></h2>
    <table class="pairs">
      <tr>
        <th><xsl:value-of select="$txt.cipchemicals"/></th>
        <td>
          <xsl:choose>
            <xsl:when test="@acid = 'true' and @alk = 'true'"><xsl:value-of select="$txt.acidandalkali"/></xsl:when>
            <xsl:when test="@acid = 'true'"><xsl:value-of select="$txt.acid"/></xsl:when>
            <xsl:when test="@alk = 'true'"><xsl:value-of select="$txt.alkali"/></xsl:when>
            <xsl:otherwise><xsl:value-of select="$txt.none"/></xsl:otherwise>
          </xsl:choose>
        </td>
      </tr>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.cipinterval"/><xsl:with-param name="node" select="cipfreq"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.cleanflow"/><xsl:with-param name="node" select="cleanflow"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.cleantime"/><xsl:with-param name="node" select="cleanduration"/></xsl:call-template>
      <tr><th><xsl:value-of select="$txt.cipreuses"/></th><td><xsl:value-of select="reusetime/@value"/></td></tr>
      <tr><th><xsl:value-of select="$txt.cipskids"/></th><td><xsl:value-of select="cleanskid/@value"/></td></tr>
    </table>
  </xsl:template>

  <!-- ===================================================================== tables -->
  <xsl:template name="flowname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedflow'"><xsl:value-of select="$txt.flowname.feedflow"/></xsl:when>
      <xsl:when test="$t = 'feednetflow'"><xsl:value-of select="$txt.flowname.feednetflow"/></xsl:when>
      <xsl:when test="$t = 'filtrategrossflow'"><xsl:value-of select="$txt.flowname.filtrategrossflow"/></xsl:when>
      <xsl:when test="$t = 'filtratenetflow'"><xsl:value-of select="$txt.flowname.filtratenetflow"/></xsl:when>
      <xsl:when test="$t = 'totalwasteflow'"><xsl:value-of select="$txt.flowname.totalwasteflow"/></xsl:when>
      <xsl:when test="$t = 'bwwasteflow'"><xsl:value-of select="$txt.flowname.bwwasteflow"/></xsl:when>
      <xsl:when test="$t = 'ffwasteflow'"><xsl:value-of select="$txt.flowname.ffwasteflow"/></xsl:when>
      <xsl:when test="$t = 'cebwasteflow'"><xsl:value-of select="$txt.flowname.cebwasteflow"/></xsl:when>
      <xsl:when test="$t = 'cipwasteflow'"><xsl:value-of select="$txt.flowname.cipwasteflow"/></xsl:when>
      <xsl:when test="$t = 'crossflow'"><xsl:value-of select="$txt.flowname.crossflow"/></xsl:when>
      <xsl:when test="$t = 'airflow'"><xsl:value-of select="$txt.flowname.airflow"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="flowtable">
    <h2><xsl:value-of select="$txt.flows"/></h2>
    <table>
      <tr><th><xsl:value-of select="$txt.stream"/></th><th><xsl:value-of select="$txt.minimum"/></th><th><xsl:value-of select="$txt.maximum"/></th><th><xsl:value-of select="$txt.average"/></th></tr>
      <xsl:for-each select="flow">
        <tr>
          <td><xsl:call-template name="flowname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@minimum"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@maximum"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@average"/><xsl:with-param name="u" select="@aunit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="tankname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'oxdtank'"><xsl:value-of select="$txt.tankname.oxdtank"/></xsl:when>
      <xsl:when test="$t = 'cebacdtank'"><xsl:value-of select="$txt.tankname.cebacdtank"/></xsl:when>
      <xsl:when test="$t = 'cebalktank'"><xsl:value-of select="$txt.tankname.cebalktank"/></xsl:when>
      <xsl:when test="$t = 'ceboxdtank'"><xsl:value-of select="$txt.tankname.ceboxdtank"/></xsl:when>
      <xsl:when test="$t = 'ciptank'"><xsl:value-of select="$txt.tankname.ciptank"/></xsl:when>
      <xsl:when test="$t = 'ufpermeatetank'"><xsl:value-of select="$txt.tankname.ufpermeatetank"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="tanktable">
    <h2><xsl:value-of select="$txt.tanks"/></h2>
    <table>
      <tr><th><xsl:value-of select="$txt.tank"/></th><th><xsl:value-of select="$txt.number"/></th><th><xsl:value-of select="$txt.volume"/></th></tr>
      <xsl:for-each select="tank">
        <tr>
          <td><xsl:call-template name="tankname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="@amount"/></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@cubage"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
      <xsl:if test="not(tank)"><tr><td colspan="3"><xsl:value-of select="$txt.notanks"/></td></tr></xsl:if>
    </table>
  </xsl:template>

  <xsl:template name="valvename">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedvalve'"><xsl:value-of select="$txt.valvename.feedvalve"/></xsl:when>
      <xsl:when test="$t = 'permeatevalve'"><xsl:value-of select="$txt.valvename.permeatevalve"/></xsl:when>
      <xsl:when test="$t = 'bwvalve'"><xsl:value-of select="$txt.valvename.bwvalve"/></xsl:when>
      <xsl:when test="$t = 'bwcontvalve'"><xsl:value-of select="$txt.valvename.bwcontvalve"/></xsl:when>
      <xsl:when test="$t = 'ffvalve'"><xsl:value-of select="$txt.valvename.ffvalve"/></xsl:when>
      <xsl:when test="$t = 'ffcontvalve'"><xsl:value-of select="$txt.valvename.ffcontvalve"/></xsl:when>
      <xsl:when test="$t = 'airvalve'"><xsl:value-of select="$txt.valvename.airvalve"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="valvetable">
    <h2><xsl:value-of select="$txt.valves"/></h2>
    <table>
      <tr><th><xsl:value-of select="$txt.valve"/></th><th><xsl:value-of select="$txt.number"/></th><th><xsl:value-of select="$txt.class"/></th><th><xsl:value-of select="$txt.velocity"/></th><th><xsl:value-of select="$txt.pipesize"/></th><th><xsl:value-of select="$txt.nominalsize"/></th></tr>
      <xsl:for-each select="valve">
        <tr>
          <td><xsl:call-template name="valvename"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="@amount"/></td>
          <td class="num"><xsl:value-of select="@class"/></td>
          <td class="num"><xsl:apply-templates select="velocity" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="size[1]" mode="vu"/></td>
          <td class="num">
            <xsl:choose>
              <xsl:when test="string(size[2]/@value) != ''">
                <xsl:value-of select="size[2]/@value"/>
                <xsl:call-template name="label"><xsl:with-param name="t" select="size[2]/@unit"/></xsl:call-template>
              </xsl:when>
              <xsl:otherwise>-</xsl:otherwise>
            </xsl:choose>
          </td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="chemicalname">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedacid' or $t = 'feedacidcost'"><xsl:value-of select="$txt.chemicalname.feedacid"/></xsl:when>
      <xsl:when test="$t = 'feedcoagulant' or $t = 'feedcoagulantcost'"><xsl:value-of select="$txt.chemicalname.feedcoagulant"/></xsl:when>
      <xsl:when test="$t = 'bwoxidant' or $t = 'bwoxidantcost'"><xsl:value-of select="$txt.chemicalname.bwoxidant"/></xsl:when>
      <xsl:when test="$t = 'cebacid' or $t = 'cebacidcost'"><xsl:value-of select="$txt.chemicalname.cebacid"/></xsl:when>
      <xsl:when test="$t = 'cebalkali' or $t = 'cebalkalicost'"><xsl:value-of select="$txt.chemicalname.cebalkali"/></xsl:when>
      <xsl:when test="$t = 'ceboxidant' or $t = 'ceboxidantcost'"><xsl:value-of select="$txt.chemicalname.ceboxidant"/></xsl:when>
      <xsl:when test="$t = 'cipacid' or $t = 'cipacidcost'"><xsl:value-of select="$txt.chemicalname.cipacid"/></xsl:when>
      <xsl:when test="$t = 'cipalkali' or $t = 'cipalkalicost'"><xsl:value-of select="$txt.chemicalname.cipalkali"/></xsl:when>
      <xsl:when test="$t = 'cipoxidant' or $t = 'cipoxidantcost'"><xsl:value-of select="$txt.chemicalname.cipoxidant"/></xsl:when>
      <xsl:when test="$t = 'total'"><xsl:value-of select="$txt.total"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="chemicaltable">
    <h2><xsl:value-of select="$txt.chemicals"/></h2>
    <table>
      <tr>
        <th><xsl:value-of select="$txt.use"/></th><th><xsl:value-of select="$txt.product"/></th><th><xsl:value-of select="$txt.dose"/></th><th><xsl:value-of select="$txt.unitprice"/></th><th><xsl:value-of select="$txt.concentration"/></th><th><xsl:value-of select="$txt.density"/></th>
        <th><xsl:value-of select="$txt.doseflow"/></th><th><xsl:value-of select="$txt.consumption"/></th>
      </tr>
      <xsl:for-each select="chemical[@type != 'total']">
        <tr>
          <td><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td><xsl:value-of select="@name"/></td>
          <td class="num"><xsl:apply-templates select="dosage" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="unitprice" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="concentrate" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="density" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="doseflow" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="wastage" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <xsl:for-each select="chemical[@type = 'total']">
        <tr class="total">
          <td colspan="7"><xsl:value-of select="$txt.consumption.total"/></td>
          <td class="num"><xsl:apply-templates select="wastage" mode="vu"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template name="powername">
    <xsl:param name="t"/>
    <xsl:choose>
      <xsl:when test="$t = 'feedpump' or $t = 'feedpumps'"><xsl:value-of select="$txt.powername.feedpump"/></xsl:when>
      <xsl:when test="$t = 'recirclepump' or $t = 'recirclepumps'"><xsl:value-of select="$txt.powername.recirclepump"/></xsl:when>
      <xsl:when test="$t = 'backwashpump' or $t = 'bwpumps'"><xsl:value-of select="$txt.powername.backwashpump"/></xsl:when>
      <xsl:when test="$t = 'cippump' or $t = 'cippumps'"><xsl:value-of select="$txt.powername.cippump"/></xsl:when>
      <xsl:when test="$t = 'oxidantpump' or $t = 'coxdpumps'"><xsl:value-of select="$txt.powername.oxidantpump"/></xsl:when>
      <xsl:when test="$t = 'cebacidpump'"><xsl:value-of select="$txt.powername.cebacidpump"/></xsl:when>
      <xsl:when test="$t = 'ceboxidantpump'"><xsl:value-of select="$txt.powername.ceboxidantpump"/></xsl:when>
      <xsl:when test="$t = 'cebalkalipump'"><xsl:value-of select="$txt.powername.cebalkalipump"/></xsl:when>
      <xsl:when test="$t = 'cebdosepumps'"><xsl:value-of select="$txt.powername.cebdosepumps"/></xsl:when>
      <xsl:when test="$t = 'ciptankheater'"><xsl:value-of select="$txt.powername.ciptankheater"/></xsl:when>
      <xsl:when test="$t = 'compressor'"><xsl:value-of select="$txt.powername.compressor"/></xsl:when>
      <xsl:when test="$t = 'valveactuators'"><xsl:value-of select="$txt.powername.valveactuators"/></xsl:when>
      <xsl:when test="$t = 'instrumentation'"><xsl:value-of select="$txt.powername.instrumentation"/></xsl:when>
      <xsl:when test="$t = 'total'"><xsl:value-of select="$txt.total"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="powertable">
    <h2><xsl:value-of select="$txt.power"/></h2>
    <table>
      <tr>
        <th><xsl:value-of select="$txt.consumer"/></th><th><xsl:value-of select="$txt.pumpefficiency"/></th><th><xsl:value-of select="$txt.motorefficiency"/></th><th><xsl:value-of select="$txt.head.max"/></th><th><xsl:value-of select="$txt.head.design"/></th>
        <th><xsl:value-of select="$txt.pumpflow"/></th><th><xsl:value-of select="$txt.power"/></th><th><xsl:value-of select="$txt.runningtime"/></th><th><xsl:value-of select="$txt.specificenergy"/></th>
      </tr>
      <xsl:for-each select="power[@type != 'total']">
        <tr>
          <td><xsl:call-template name="powername"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:value-of select="pumpefficiency/@value1"/></td>
          <td class="num"><xsl:value-of select="pumpefficiency/@value2"/></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="pumphead/@maximum"/><xsl:with-param name="u" select="pumphead/@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="pumphead/@design"/><xsl:with-param name="u" select="pumphead/@unit"/></xsl:call-template></td>
          <td class="num"><xsl:apply-templates select="pumpflow" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="pumppower" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="active" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <xsl:for-each select="power[@type = 'total']">
        <tr class="total">
          <td colspan="8"><xsl:value-of select="$txt.specificenergy.total"/></td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <!-- ===================================================================== costs -->
  <xsl:template match="powercosttable">
    <h2><xsl:value-of select="$txt.powercost"/></h2>
    <xsl:if test="@knownprice != 'true'">
      <p class="note"><xsl:value-of select="$txt.powercost.note"/></p>
    </xsl:if>
    <table>
      <tr><th><xsl:value-of select="$txt.consumer"/></th><th><xsl:value-of select="$txt.specificenergy"/></th><th><xsl:value-of select="$txt.electricityprice"/></th><th><xsl:value-of select="$txt.cost"/></th></tr>
      <xsl:for-each select="powercost">
        <tr>
          <td><xsl:call-template name="powername"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num"><xsl:apply-templates select="powerconsumption" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="unitprice" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="cost" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <tr class="total"><td colspan="3"><xsl:value-of select="$txt.powercost.day"/></td><td class="num"><xsl:apply-templates select="totalpowercost" mode="vu"/></td></tr>
      <tr class="total"><td colspan="3"><xsl:value-of select="$txt.powercost.volume"/></td><td class="num"><xsl:apply-templates select="unitpowercost" mode="vu"/></td></tr>
    </table>
  </xsl:template>

  <xsl:template match="chemcosttable">
    <h2><xsl:value-of select="$txt.chemcost"/></h2>
    <xsl:if test="totalchemicalcost/@knownprice != 'true'">
      <p class="note"><xsl:value-of select="$txt.chemcost.note"/></p>
    </xsl:if>
    <table>
      <tr><th><xsl:value-of select="$txt.chemical"/></th><th><xsl:value-of select="$txt.unitprice"/></th><th><xsl:value-of select="$txt.consumption"/></th><th><xsl:value-of select="$txt.cost"/></th></tr>
      <xsl:for-each select="chemicalcost">
        <tr>
          <td><xsl:call-template name="chemicalname"><xsl:with-param name="t" select="@type"/></xsl:call-template></td>
          <td class="num">
            <xsl:apply-templates select="unitprice" mode="vu"/>
            <xsl:if test="@knownprice != 'true'"><xsl:value-of select="$txt.notgiven"/></xsl:if>
          </td>
          <td class="num"><xsl:apply-templates select="bulkusage" mode="vu"/></td>
          <td class="num"><xsl:apply-templates select="cost" mode="vu"/></td>
        </tr>
      </xsl:for-each>
      <tr class="total"><td colspan="3"><xsl:value-of select="$txt.chemcost.day"/></td><td class="num"><xsl:apply-templates select="totalchemicalcost" mode="vu"/></td></tr>
      <tr class="total"><td colspan="3"><xsl:value-of select="$txt.chemcost.volume"/></td><td class="num"><xsl:apply-templates select="unitchemicalcost" mode="vu"/></td></tr>
    </table>
  </xsl:template>

  <xsl:template match="totalcosttable">
    <h2><xsl:value-of select="$txt.totalcost"/></h2>
    <xsl:if test="@knownprice != 'true'">
      <p class="note"><xsl:value-of select="$txt.totalcost.note"/></p>
    </xsl:if>
    <table class="pairs">
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.totalcost.day"/><xsl:with-param name="node" select="cost"/></xsl:call-template>
      <xsl:call-template name="pair"><xsl:with-param name="name" select="$txt.totalcost.volume"/><xsl:with-param name="node" select="unitcost"/></xsl:call-template>
    </table>
  </xsl:template>

  <!-- ===================================================================== operation tables -->
  <xsl:template match="bwparamtable">
    <h2><xsl:value-of select="$txt.intervals"/></h2>
    <table>
      <tr><th><xsl:value-of select="$txt.operation"/></th><th><xsl:value-of select="$txt.interval"/></th><th><xsl:value-of select="$txt.duration"/></th></tr>
      <tr>
        <td><xsl:value-of select="$txt.backwash"/></td>
        <td class="num"><xsl:apply-templates select="$r/backwash/bwfreq" mode="vu"/></td>
        <td class="num">
          <xsl:call-template name="vu">
            <xsl:with-param name="v" select="$r/backwash/duration/@bw1 + $r/backwash/duration/@bw2"/>
            <xsl:with-param name="u" select="$r/backwash/duration/@unit"/>
          </xsl:call-template>
        </td>
      </tr>
      <tr>
        <td><xsl:value-of select="$txt.airscour"/></td>
        <td class="num"><xsl:apply-templates select="$r/backwash/airfreq" mode="vu"/></td>
        <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="$r/backwash/duration/@airinlet"/><xsl:with-param name="u" select="$r/backwash/duration/@unit"/></xsl:call-template></td>
      </tr>
      <tr>
        <td><xsl:value-of select="$txt.ceb.alkaline"/></td>
        <td class="num"><xsl:apply-templates select="$r/ceb/alkfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/ceb/soakduration" mode="vu"/></td>
      </tr>
      <tr>
        <td><xsl:value-of select="$txt.ceb.acid"/></td>
        <td class="num"><xsl:apply-templates select="$r/ceb/acdfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/ceb/soakduration" mode="vu"/></td>
      </tr>
      <tr>
        <td><xsl:value-of select="$txt.cleaninplace"/></td>
        <td class="num"><xsl:apply-templates select="$r/cip/cipfreq" mode="vu"/></td>
        <td class="num"><xsl:apply-templates select="$r/cip/cleanduration" mode="vu"/></td>
      </tr>
    </table>
  </xsl:template>

  <xsl:template match="opctable">
    <h2><xsl:value-of select="$txt.sequence"/></h2>
    <xsl:variable name="d" select="$r/backwash/duration"/>
    <table>
      <tr><th><xsl:value-of select="$txt.step"/></th><th><xsl:value-of select="$txt.operation"/></th><th><xsl:value-of select="$txt.duration"/></th></tr>
      <xsl:call-template name="step"><xsl:with-param name="n" select="1"/><xsl:with-param name="name" select="$txt.step.tobackwash"/><xsl:with-param name="v" select="$d/@valveact"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="2"/><xsl:with-param name="name" select="$txt.airscour"/><xsl:with-param name="v" select="$d/@airinlet"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="3"/><xsl:with-param name="name" select="$txt.step.bleed"/><xsl:with-param name="v" select="$d/@bleeding"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="4"/><xsl:with-param name="name" select="$txt.step.bwfirst"/><xsl:with-param name="v" select="$d/@bw1"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="5"/><xsl:with-param name="name" select="$txt.step.bwsecond"/><xsl:with-param name="v" select="$d/@bw2"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="6"/><xsl:with-param name="name" select="$txt.step.ff"/><xsl:with-param name="v" select="$d/@ff"/></xsl:call-template>
      <xsl:call-template name="step"><xsl:with-param name="n" select="7"/><xsl:with-param name="name" select="$txt.step.tofiltration"/><xsl:with-param name="v" select="$d/@valveact"/></xsl:call-template>
    </table>
  </xsl:template>

  <xsl:template name="step">
    <xsl:param name="n"/>
    <xsl:param name="name"/>
    <xsl:param name="v"/>
    <tr>
      <td class="num"><xsl:value-of select="$n"/></td>
      <td><xsl:value-of select="$name"/></td>
      <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="$v"/><xsl:with-param name="u" select="$r/backwash/duration/@unit"/></xsl:call-template></td>
    </tr>
  </xsl:template>

  <!-- ===================================================================== warnings -->
  <xsl:template name="warningtext">
    <xsl:param name="t"/>
    <xsl:variable name="n" select="string-length($t)"/>
    <xsl:choose>
      <xsl:when test="$t = 'filtratefluxlow'"><xsl:value-of select="$txt.warning.filtratefluxlow"/></xsl:when>
      <xsl:when test="$t = 'filtratefluxhigh'"><xsl:value-of select="$txt.warning.filtratefluxhigh"/></xsl:when>
      <xsl:when test="$t = 'bwfluxlow'"><xsl:value-of select="$txt.warning.bwfluxlow"/></xsl:when>
      <xsl:when test="$t = 'bwfluxhigh'"><xsl:value-of select="$txt.warning.bwfluxhigh"/></xsl:when>
      <xsl:when test="$t = 'cebfluxhigh'"><xsl:value-of select="$txt.warning.cebfluxhigh"/></xsl:when>
      <xsl:when test="$t = 'gasflowlow'"><xsl:value-of select="$txt.warning.gasflowlow"/></xsl:when>
      <xsl:when test="$t = 'gasflowhigh'"><xsl:value-of select="$txt.warning.gasflowhigh"/></xsl:when>
      <xsl:when test="$t = 'ffflowlow'"><xsl:value-of select="$txt.warning.ffflowlow"/></xsl:when>
      <xsl:when test="$t = 'ffflowhigh'"><xsl:value-of select="$txt.warning.ffflowhigh"/></xsl:when>
      <xsl:when test="$t = 'prodpresslow'"><xsl:value-of select="$txt.warning.prodpresslow"/></xsl:when>
      <xsl:when test="$t = 'prodpresshigh'"><xsl:value-of select="$txt.warning.prodpresshigh"/></xsl:when>
      <xsl:when test="$t = 'mintemplow'"><xsl:value-of select="$txt.warning.mintemplow"/></xsl:when>
      <xsl:when test="$t = 'mintemphigh'"><xsl:value-of select="$txt.warning.mintemphigh"/></xsl:when>
      <xsl:when test="$t = 'dgntemplow'"><xsl:value-of select="$txt.warning.dgntemplow"/></xsl:when>
      <xsl:when test="$t = 'dgntemphigh'"><xsl:value-of select="$txt.warning.dgntemphigh"/></xsl:when>
      <xsl:when test="$t = 'feedntu'"><xsl:value-of select="$txt.warning.feedntu"/></xsl:when>
      <xsl:when test="$t = 'feedtoc'"><xsl:value-of select="$txt.warning.feedtoc"/></xsl:when>
      <xsl:when test="$t = 'feedtss'"><xsl:value-of select="$txt.warning.feedtss"/></xsl:when>
      <xsl:when test="$t = 'bwfreqexceeded'"><xsl:value-of select="$txt.warning.bwfreqexceeded"/></xsl:when>
      <xsl:when test="$t = 'bw1durexceeded'"><xsl:value-of select="$txt.warning.bw1durexceeded"/></xsl:when>
      <xsl:when test="$t = 'bw2durexceeded'"><xsl:value-of select="$txt.warning.bw2durexceeded"/></xsl:when>
      <xsl:when test="$t = 'gasfreqexceeded'"><xsl:value-of select="$txt.warning.gasfreqexceeded"/></xsl:when>
      <xsl:when test="$t = 'bleeddurexceeded'"><xsl:value-of select="$txt.warning.bleeddurexceeded"/></xsl:when>
      <xsl:when test="$t = 'airinletdurexceeded'"><xsl:value-of select="$txt.warning.airinletdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'ffdurexceeded'"><xsl:value-of select="$txt.warning.ffdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'valveactdurexceeded'"><xsl:value-of select="$txt.warning.valveactdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'cebsoakdurexceeded'"><xsl:value-of select="$txt.warning.cebsoakdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'cipfrqexceeded'"><xsl:value-of select="$txt.warning.cipfrqexceeded"/></xsl:when>
      <xsl:when test="$t = 'cipdurexceeded'"><xsl:value-of select="$txt.warning.cipdurexceeded"/></xsl:when>
      <xsl:when test="$t = 'cipflowlow'"><xsl:value-of select="$txt.warning.cipflowlow"/></xsl:when>
      <xsl:when test="$t = 'cipflowhigh'"><xsl:value-of select="$txt.warning.cipflowhigh"/></xsl:when>
      <xsl:when test="$t = 'tmphigh'"><xsl:value-of select="$txt.warning.tmphigh"/></xsl:when>
      <xsl:when test="$t = 'feedpresshigh'"><xsl:value-of select="$txt.warning.feedpresshigh"/></xsl:when>
      <xsl:when test="$t = 'bwpresshigh'"><xsl:value-of select="$txt.warning.bwpresshigh"/></xsl:when>
      <xsl:when test="$t = 'gaspresshigh'"><xsl:value-of select="$txt.warning.gaspresshigh"/></xsl:when>
      <xsl:when test="$n &gt; 3 and substring($t, $n - 2) = 'low'">
        <xsl:call-template name="valvesizewarning">
          <xsl:with-param name="name"><xsl:call-template name="valvename"><xsl:with-param name="t" select="substring($t, 1, $n - 3)"/></xsl:call-template></xsl:with-param>
          <xsl:with-param name="high" select="false()"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="$n &gt; 4 and substring($t, $n - 3) = 'high'">
        <xsl:call-template name="valvesizewarning">
          <xsl:with-param name="name"><xsl:call-template name="valvename"><xsl:with-param name="t" select="substring($t, 1, $n - 4)"/></xsl:call-template></xsl:with-param>
          <xsl:with-param name="high" select="true()"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$t"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="designwarnings">
    <h2><xsl:value-of select="$txt.warnings"/></h2>
    <table>
      <tr><th><xsl:value-of select="$txt.warning"/></th><th><xsl:value-of select="$txt.value"/></th><th><xsl:value-of select="$txt.limit.low"/></th><th><xsl:value-of select="$txt.limit.high"/></th></tr>
      <xsl:for-each select="warning[. != '-None-']">
        <tr class="warning">
          <td><xsl:call-template name="warningtext"><xsl:with-param name="t" select="string(.)"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@normal"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@lowlimit"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
          <td class="num"><xsl:call-template name="vu"><xsl:with-param name="v" select="@highlimit"/><xsl:with-param name="u" select="@unit"/></xsl:call-template></td>
        </tr>
      </xsl:for-each>
      <xsl:if test="not(warning[. != '-None-'])">
        <tr class="nowarning"><td colspan="4"><xsl:value-of select="$txt.nowarnings"/></td></tr>
      </xsl:if>
    </table>
  </xsl:template>
</xsl:stylesheet>
